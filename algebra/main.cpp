/*
 * Hands the algebra drill to the launcher and returns its result.
 */
#include "algebra/algebra.h"
#include "hosts/launcher/launcher.h"

int main() { return hosts::run_with_best_host("algebra", hosts::ScreenNeed::Text, algebra::run_algebra); }
