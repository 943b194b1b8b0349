#pragma once
// Box number → the named value of a module's data record. A record holds the texts of the
// window's boxes (TXT_Dati, in box order) and, beside them, one named double for each box it
// reads. The module writes once which member box i feeds, as a table of member pointers in box
// order next to its record, and every caller reaches box i through that table:
//
//     inline constexpr auto kCampiCasellePlinto =
//         TabellaCampi<DatiPlinto, kNumCampiPlinto>(&DatiPlinto::Rck, &DatiPlinto::SigmaCAmm, …);
//     ValoreDellaCasella(kCampiCasellePlinto, d, kPlRck) = 250;
//
// A box that feeds no double (a count the record keeps as a whole number, a box whose value the
// record keeps elsewhere) has nullptr in its place. The table is built at compile time with
// exactly one entry per box: a list one box short or one box long, or an entry that is no double
// of the record, does not compile. A box number outside the table is refused (error 9), never
// read past it.
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "runtime/errors.h"

namespace dunor {

// The table of the N boxes of the record Dati: entry i is the member box i feeds, or nullptr.
template <class Dati, std::size_t N>
using CampiCaselle = std::array<double Dati::*, N>;

// The table from its entries in box order: exactly one for each of the N boxes, each a double
// member of Dati or nullptr.
template <class Dati, std::size_t N, class... Campi>
    requires(sizeof...(Campi) == N && (std::is_convertible_v<Campi, double Dati::*> && ...))
consteval CampiCaselle<Dati, N> TabellaCampi(Campi... campi) {
    return {static_cast<double Dati::*>(campi)...};
}

namespace campi_caselle {
template <std::size_t N>
std::size_t posizione(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= N)
        rt::raise(rt::kSubscript, "box " + std::to_string(i) + " outside 0 … " + std::to_string(N - 1));
    return static_cast<std::size_t>(i);
}
[[noreturn]] inline void senza_valore(int i) {
    rt::raise(rt::kSubscript, "box " + std::to_string(i) + " feeds no named value of the record");
}
}  // namespace campi_caselle

// The member box i feeds in d; nullptr for a box that feeds none. Error 9 for a box number
// outside 0 … N − 1.
template <class Dati, std::size_t N>
double* CampoDellaCasella(const CampiCaselle<Dati, N>& campi, Dati& d, int i) {
    const auto c = campi[campi_caselle::posizione<N>(i)];
    return c ? &(d.*c) : nullptr;
}
template <class Dati, std::size_t N>
const double* CampoDellaCasella(const CampiCaselle<Dati, N>& campi, const Dati& d, int i) {
    const auto c = campi[campi_caselle::posizione<N>(i)];
    return c ? &(d.*c) : nullptr;
}

// The member box i feeds in d, for a box that has one. Error 9 for a box number outside
// 0 … N − 1 and for a box that feeds none.
template <class Dati, std::size_t N>
double& ValoreDellaCasella(const CampiCaselle<Dati, N>& campi, Dati& d, int i) {
    double* v = CampoDellaCasella(campi, d, i);
    if (!v) campi_caselle::senza_valore(i);
    return *v;
}
template <class Dati, std::size_t N>
const double& ValoreDellaCasella(const CampiCaselle<Dati, N>& campi, const Dati& d, int i) {
    const double* v = CampoDellaCasella(campi, d, i);
    if (!v) campi_caselle::senza_valore(i);
    return *v;
}

}  // namespace dunor
