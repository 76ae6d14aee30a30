/*
 * Starts the drill through the launcher, whose result becomes the exit code.
 */
#include "conversions/conversions.h"
#include "hosts/launcher/launcher.h"

int main() {
    return hosts::run_with_best_host("conversions", hosts::ScreenNeed::Text, conversions::run_conversions);
}
