#pragma once
// The figures written on the legs of one bar. A bender cuts the bar from the figures written on
// its shape, so they are rounded once, here, for the editor, the sheet and the DXF alike, and
// they add up to the length its label writes ("L=546").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

// The legs in whole centimetres adding up to `lunghezza`, by the largest remainder: each leg
// rounded down, then one centimetre more to as many legs as are missing, those with the largest
// fractions first (of equal fractions, the one of odd whole part, then the earlier leg). When whole legs rounded down or up
// cannot make `lunghezza` (the legs written are not the whole bar), each leg is rounded to the
// nearest whole number on its own. Lengths are taken as positive.
std::vector<long> CifreLati(const std::vector<double>& lati, long lunghezza);

// The length a bar's label writes after its last "L=" ("2ø12   L=533" → 533); none without one.
std::optional<long> LunghezzaScritta(std::string_view etichetta);

// The figures of one bar's legs over two passes of the same painting code: in the first the
// painter hands each leg's length as it meets it and draws nothing; Ripartisci shares the label's
// length among them; in the second each call gives that leg's figure in the same order. A bar
// whose label writes no length keeps each leg rounded on its own.
class FigureLati {
public:
    explicit FigureLati(std::string_view etichetta) : lunghezza_(LunghezzaScritta(etichetta)) {}

    bool Raccolta() const { return raccolta_; }
    // The figure of the next leg (its sign kept); in the first pass its own rounding.
    std::string Cifra(double lato);
    // Ends the first pass.
    void Ripartisci();

private:
    std::optional<long> lunghezza_;
    std::vector<double> lati_;
    std::vector<long> cifre_;
    std::size_t prossimo_ = 0;
    bool raccolta_ = true;
};

}  // namespace dunor
