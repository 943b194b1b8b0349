#include "common/bars/tabelle_ferri.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/errors.h"
#include "runtime/math.h"

namespace dunor {
namespace {

template <class T>
void dimensiona(rt::Array<T>& a, int righe, int, int) {
    a.redim(0, righe);
}
template <class T>
void dimensiona(rt::Array2<T>& a, int righe, int lower2, int upper2) {
    a.redim(0, righe, lower2, upper2);
}

template <class T>
void copia(rt::Array<T>& a, int da, int verso) {
    a(verso) = a(da);
}
template <class T>
void copia(rt::Array2<T>& a, int da, int verso) {
    for (long k = a.lbound(2); k <= a.ubound(2); ++k) a(verso, k) = a(da, k);
}

template <class T>
void copia_da(const rt::Array<T>& s, rt::Array<T>& a, int da, int verso) {
    a(verso) = s(da);
}
template <class T>
void copia_da(const rt::Array2<T>& s, rt::Array2<T>& a, int da, int verso) {
    for (long k = a.lbound(2); k <= a.ubound(2); ++k) a(verso, k) = s(da, k);
}

template <class T>
void azzera(rt::Array<T>& a, int riga) {
    a(riga) = T{};
}
template <class T>
void azzera(rt::Array2<T>& a, int riga) {
    for (long k = a.lbound(2); k <= a.ubound(2); ++k) a(riga, k) = T{};
}

[[noreturn]] void riga_non_in_uso(const char* tabella, int riga, int in_uso) {
    rt::raise(rt::kSubscript, std::string(tabella) + ": row " + std::to_string(riga) + " outside the rows in use 1.." +
                                  std::to_string(in_uso));
}

}  // namespace

void FerriLongTab::Dimensiona(int righe, int vertici) {
    if (righe < 0 || vertici < 1)
        rt::raise(rt::kSubscript, "bar table dimensioned with rows 0.." + std::to_string(righe) + " and vertices 1.." +
                                      std::to_string(vertici));
    per_ogni_membro([&](auto& m) { dimensiona(m, righe, 1, vertici); });
    // The cross-section slots run 0 … 20 whatever the polyline's bound.
    XSezioneFerro.redim(0, righe, 0, 20);
    YSezioneFerro.redim(0, righe, 0, 20);
}

void FerriLongTab::CopiaRiga(int da, int a) {
    per_ogni_membro([&](auto& m) { copia(m, da, a); });
}

void FerriLongTab::CopiaRigaDa(const FerriLongTab& sorgente, int da, int a) {
    // Both tables list their members in the same order and of the same types.
    std::vector<const void*> membri;
    const_cast<FerriLongTab&>(sorgente).per_ogni_membro([&](auto& m) { membri.push_back(&m); });
    std::size_t k = 0;
    per_ogni_membro([&](auto& m) {
        const auto& s = *static_cast<const std::remove_reference_t<decltype(m)>*>(membri[k++]);
        copia_da(s, m, da, a);
    });
}

void StaffeTab::Dimensiona(int righe) {
    if (righe < 0) rt::raise(rt::kSubscript, "stirrup table dimensioned with rows 0.." + std::to_string(righe));
    per_ogni_membro([&](auto& m) { dimensiona(m, righe, 1, 4); });
}

void StaffeTab::CopiaRiga(int da, int a) {
    per_ogni_membro([&](auto& m) { copia(m, da, a); });
}

int AggiungiFerro(int riserva) {
    auto& t = Armature;
    const int riga = t.NumFerri + 1;
    if (riga > t.Ferri.Capacita() - riserva)
        rt::raise(rt::kSubscript, "bar table full: row " + std::to_string(riga) + " beyond its " +
                                      std::to_string(t.Ferri.Capacita() - riserva) + " bars");
    t.Ferri.per_ogni_membro([&](auto& m) { azzera(m, riga); });
    t.Ferri.NumPosizione(riga) = riga;
    t.NumFerri = riga;
    return riga;
}

int AggiungiStaffa() {
    auto& t = Armature;
    const int riga = t.NumStaffe + 1;
    if (riga > t.Staffe.Capacita())
        rt::raise(rt::kSubscript, "stirrup table full: row " + std::to_string(riga) + " beyond its " +
                                      std::to_string(t.Staffe.Capacita()) + " blocks");
    t.Staffe.per_ogni_membro([&](auto& m) { azzera(m, riga); });
    t.Staffe.NumPosizioneBlocco(riga) = riga;
    t.NumStaffe = riga;
    return riga;
}

void EliminaFerro(int i) {
    auto& t = Armature;
    if (i < 1 || i > t.NumFerri) riga_non_in_uso("bar table", i, t.NumFerri);
    for (int r = i; r < t.NumFerri; ++r) {
        t.Ferri.CopiaRiga(r + 1, r);
        t.Ferri.NumPosizione(r) = r;
    }
    t.NumFerri -= 1;
}

void EliminaStaffa(int j) {
    auto& t = Armature;
    if (j < 1 || j > t.NumStaffe) riga_non_in_uso("stirrup table", j, t.NumStaffe);
    for (int r = j; r < t.NumStaffe; ++r) {
        t.Staffe.CopiaRiga(r + 1, r);
        t.Staffe.NumPosizioneBlocco(r) = r;
    }
    t.NumStaffe -= 1;
}

int DuplicaFerro(int i, int riserva) {
    auto& t = Armature;
    if (i < 1 || i > t.NumFerri) riga_non_in_uso("bar table", i, t.NumFerri);
    const int riga = AggiungiFerro(riserva);
    t.Ferri.CopiaRiga(i, riga);
    t.Ferri.NumPosizione(riga) = riga;
    return riga;
}

int DuplicaStaffa(int j) {
    auto& t = Armature;
    if (j < 1 || j > t.NumStaffe) riga_non_in_uso("stirrup table", j, t.NumStaffe);
    const int riga = AggiungiStaffa();
    t.Staffe.CopiaRiga(j, riga);
    t.Staffe.NumPosizioneBlocco(riga) = riga;
    return riga;
}

void CaricaDiametri(int n, bool con_diametro_5) {
    if (n < 1 || n > 13) rt::raise(rt::kInvalidCall, "number of diameters " + std::to_string(n) + " outside 1..13");
    auto& t = Armature;
    t.NumDiametri = n;
    t.Diametri.redim(0, n);
    t.AreeDiametri.redim(0, n);
    t.TestiDiametri.redim(0, n);
    const auto riempi = [&](int i, int d) {
        t.Diametri(i) = d;
        const double cm = d / 10.0;
        t.AreeDiametri(i) = rt::kPi * cm * cm / 4;
        t.TestiDiametri(i) = std::string(rt::kDiameterSign) + std::to_string(d);
    };
    for (int i = 1; i <= n; ++i) riempi(i, 4 + 2 * i);
    if (con_diametro_5) riempi(0, 5);
}

int NumeroDiametri(int indice_acciaio) {
    return indice_acciaio == 0 || indice_acciaio == 1 ? 11 : 13;
}

std::string TestoFerroMostrato(std::string_view testo, int mostra_num, int mostra_l) {
    const bool num = mostra_num == 1;
    const bool lung = mostra_l == 1;
    if (num && lung) return std::string(testo);
    if (!num && !lung) return {};
    const std::size_t p = testo.find(kMarcatoreLunghezza);
    if (num) return std::string(p == std::string_view::npos ? testo : testo.substr(0, p));
    return p == std::string_view::npos ? std::string() : std::string(testo.substr(p));
}

}  // namespace dunor
