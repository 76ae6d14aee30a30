/*
 * Passes run_circles to the host launcher, asking for a graphics screen, and returns the
 * launcher's result.
 */
#include "circles/circles.h"
#include "hosts/launcher/launcher.h"

int main() { return hosts::run_with_best_host("circles", hosts::ScreenNeed::Graphics, circles::run_circles); }
