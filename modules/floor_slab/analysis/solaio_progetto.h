#pragma once
// What the design of the joists leaves: the two diameters, the bar texts of every span,
// support and cantilever, the distribution bars, the deflection, the checks of the most
// stressed sections, the top-bar lengths and the bottom-bar anchorages.
namespace dunor {

struct ProgettoSolaio {
    bool operator==(const ProgettoSolaio&) const = default;
};

}  // namespace dunor
