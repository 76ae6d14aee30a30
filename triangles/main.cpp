/*
 * Runs run_triangles through the launcher, asking for graphics, and returns its result.
 */
#include "hosts/launcher/launcher.h"
#include "triangles/triangles.h"

int main() {
    return hosts::run_with_best_host("triangles", hosts::ScreenNeed::Graphics, triangles::run_triangles);
}
