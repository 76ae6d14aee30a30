#include "tools/replay/programs.h"

#ifdef DRILLS_HAVE_EQUATIONS
#include "equations/equations.h"
#endif
#ifdef DRILLS_HAVE_ALGEBRA
#include "algebra/algebra.h"
#endif
#ifdef DRILLS_HAVE_CONVERSIONS
#include "conversions/conversions.h"
#endif
#ifdef DRILLS_HAVE_TRIANGLES
#include "triangles/triangles.h"
#endif
#ifdef DRILLS_HAVE_CIRCLES
#include "circles/circles.h"
#endif

namespace replay {

const std::vector<ProgramEntry>& programs() {
    static const std::vector<ProgramEntry> entries = {
#ifdef DRILLS_HAVE_CIRCLES
        {"circles", circles::run_circles},
#else
        {"circles", {}},
#endif
#ifdef DRILLS_HAVE_TRIANGLES
        {"triangles", triangles::run_triangles},
#else
        {"triangles", {}},
#endif
#ifdef DRILLS_HAVE_EQUATIONS
        {"equations", equations::run_equations},
#else
        {"equations", {}},
#endif
#ifdef DRILLS_HAVE_CONVERSIONS
        {"conversions", conversions::run_conversions},
#else
        {"conversions", {}},
#endif
#ifdef DRILLS_HAVE_ALGEBRA
        {"algebra", algebra::run_algebra},
#else
        {"algebra", {}},
#endif
    };
    return entries;
}

}  // namespace replay
