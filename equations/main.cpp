/*
 * Hands the equations program to the launcher and returns its result.
 */
#include "equations/equations.h"
#include "hosts/launcher/launcher.h"

int main() {
    return hosts::run_with_best_host("equations", hosts::ScreenNeed::Text, equations::run_equations);
}
