// The profiled steel decks. A row of the deck table holds, after its name: H, p, b_m, b_e, the
// counters (end-flange, middle-flange and per-web stiffeners, plates per flange stiffener), the
// end-flange and middle-flange stiffener (opening, bottom, depth), the radius of the stiffener
// bottoms, the two web stiffeners (position, side, depth), and last the item's thickness s.
#include "catalog/lamiere_grecate.h"

#include <cmath>

#include "catalog/catalogo_profili.h"
#include "common/records/stato_sezione.h"

namespace dunor {

namespace {
enum : std::size_t {
    kH, kPasso, kMedia, kEstrema, kSup, kInf, kAnima, kPiatti, kLargSup, kFondoSup, kProfSup, kLargInf, kFondoInf,
    kProfInf, kRaggioFondi, kPos1, kLato1, kProf1, kPos2, kLato2, kProf2, kSpessore
};
static_assert(kSpessore == kCostantiLamiera);

int intero(const RigaProfilo& r, std::size_t i) { return static_cast<int>(r.Valori.at(i)); }

std::string scambia(const std::string& nome) {
    if (nome.ends_with("sup")) return nome.substr(0, nome.size() - 3) + "inf";
    if (nome.ends_with("inf")) return nome.substr(0, nome.size() - 3) + "sup";
    return nome;
}
}  // namespace

bool LamieraRovesciata(std::string_view nome) {
    return nome == "1H53" || nome == "2H40R" || nome == "4H95" || nome == "AS65R" || nome == "A75/P570";
}

int NumeroPiattiLamiera(int sup, int inf, int anima, int piatti) {
    return 5 + (sup + inf) * (piatti + 1) + 4 * anima - (sup % 2 == 1 && piatti == 2 ? 1 : 0);
}

std::vector<std::string> PiattiLamiera(int sup, int inf, int anima, int piatti, bool rovesciata) {
    // One end: the end flange with its share of stiffeners; the middle: a web, the middle flange,
    // the other web; then the first end mirrored.
    std::vector<std::string> estremo;
    if (sup % 2 == 1) {
        for (int k = 0; k < (piatti == 3 ? 2 : 1); ++k) estremo.push_back("irrig_sup");
    }
    estremo.push_back("flangia_sup");
    for (int s = 0; s < sup / 2; ++s) {
        for (int k = 0; k < piatti; ++k) estremo.push_back("irrig_sup");
        estremo.push_back("flangia_sup");
    }
    std::vector<std::string> anima_sx{"anima"};
    for (int k = 0; k < anima; ++k) {
        anima_sx.push_back("irrig_anima");
        anima_sx.push_back("anima");
    }
    std::vector<std::string> v = estremo;
    v.insert(v.end(), anima_sx.begin(), anima_sx.end());
    v.push_back("flangia_inf");
    for (int s = 0; s < inf; ++s) {
        for (int k = 0; k < piatti; ++k) v.push_back("irrig_inf");
        v.push_back("flangia_inf");
    }
    v.insert(v.end(), anima_sx.rbegin(), anima_sx.rend());
    v.insert(v.end(), estremo.rbegin(), estremo.rend());
    if (rovesciata)
        for (std::string& n : v) n = scambia(n);
    return v;
}

void NomiPiattiLamiera(int n) {
    auto& sv = SezioneVerifica;
    ProfiloAcciaio& p = sv.Profilato;
    const std::vector<std::string> v = PiattiLamiera(sv.NumIrrigSup, sv.NumIrrigInf, sv.NumIrrigAnima, sv.PiattiIrrig,
                                                     LamieraRovesciata(NomeProfilo(p)));
    for (int i = 1; i <= n && i <= static_cast<int>(v.size()) && i <= p.NomiPiatti.ubound(); ++i)
        p.NomiPiatti(i) = v[static_cast<std::size_t>(i - 1)];
}

void ContatoriLamiera(const RigaProfilo& r) {
    auto& sv = SezioneVerifica;
    sv.NumIrrigSup = intero(r, kSup);
    sv.NumIrrigInf = intero(r, kInf);
    sv.NumIrrigAnima = intero(r, kAnima);
    sv.PiattiIrrig = intero(r, kPiatti);
}

void RiempiLamiera(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r) {
    const auto& v = r.Valori;
    const int sup = intero(r, kSup), inf = intero(r, kInf), anima = intero(r, kAnima), piatti = intero(r, kPiatti);
    const int deck = f.ParolaChiave.back() - '0';
    p.SpessoreAnima = v.at(kSpessore);
    const int n = NumeroPiattiLamiera(sup, inf, anima, piatti);
    p.NomiPiatti.redim(0, n + 1);
    const std::vector<std::string> nomi = PiattiLamiera(sup, inf, anima, piatti, LamieraRovesciata(NomeProfilo(p)));
    for (int i = 1; i <= n && i <= static_cast<int>(nomi.size()); ++i) p.NomiPiatti(i) = nomi[static_cast<std::size_t>(i - 1)];
    PosBaricentroY(p) = 0;
    PosBaricentroZ(p) = 0;
    // Stiffeners: bottoms only for flat-bottomed ones (3 plates); a single plate opens twice its
    // depth.
    LarghezzaIrrigSup(p) = v.at(kLargSup);
    LarghezzaFondoIrrigSup(p) = piatti == 3 ? v.at(kFondoSup) : 0;
    ProfonditaIrrigSup(p) = v.at(kProfSup);
    LarghezzaIrrigInf(p) = v.at(kLargInf);
    LarghezzaFondoIrrigInf(p) = piatti == 3 ? v.at(kFondoInf) : 0;
    ProfonditaIrrigInf(p) = v.at(kProfInf);
    if (piatti == 1) {
        LarghezzaIrrigSup(p) = 2 * ProfonditaIrrigSup(p);
        LarghezzaIrrigInf(p) = 2 * ProfonditaIrrigInf(p);
    }
    if (anima >= 1) {
        PosIrrigAnima1(p) = v.at(kPos1);
        LunghezzaIrrigAnima1(p) = v.at(kLato1);
        ProfonditaIrrigAnima1(p) = v.at(kProf1);
    }
    if (anima >= 2) {
        PosIrrigAnima2(p) = v.at(kPos2);
        LunghezzaIrrigAnima2(p) = v.at(kLato2);
        ProfonditaIrrigAnima2(p) = v.at(kProf2);
    }
    p.Altezza = v.at(kH);
    p.Base = v.at(kPasso);
    p.RaggioRaccordo = v.at(kMedia);
    RaggioRaccordoAla(p) = v.at(kEstrema);
    RaggioRaccordoAnima(p) = v.at(kRaggioFondi);

    // Developed length of one module.
    const double H = p.Altezza, bm = p.RaggioRaccordo, be = RaggioRaccordoAla(p);
    const double c = (p.Base - bm - be) / 2;  // horizontal run of a web
    const double ws = LarghezzaIrrigSup(p), fs = LarghezzaFondoIrrigSup(p), ds = ProfonditaIrrigSup(p);
    const double wi = LarghezzaIrrigInf(p), fi = LarghezzaFondoIrrigInf(p), di = ProfonditaIrrigInf(p);
    auto lato = [](double w, double fondo, double d) { return std::sqrt((w - fondo) * (w - fondo) / 4 + d * d); };
    double L = 0;
    if (deck == 9) {
        const double l1 = LunghezzaIrrigAnima1(p), q1 = ProfonditaIrrigAnima1(p);
        const double l2 = LunghezzaIrrigAnima2(p), q2 = ProfonditaIrrigAnima2(p);
        auto corsa = [](double l, double q) { return l > q ? std::sqrt(l * l - q * q) : 0.0; };
        const double dh = H - q1 - q2, dx = c - corsa(l1, q1) - corsa(l2, q2);
        L = bm - wi + be - ws + fs + fi + 2 * lato(ws, fs, ds) + 2 * lato(wi, fi, di) +
            2 * std::sqrt(dh * dh + dx * dx) + 2 * (l1 + l2);
    } else {
        L = bm + be + 2 * std::sqrt(c * c + H * H);
        if (deck == 2)
            L += sup * (fs - ws + 2 * lato(ws, fs, ds)) + inf * (fi - wi + 2 * lato(wi, fi, di));
    }
    p.AreaProfilo = p.SpessoreAnima * L;
    PesoMetro(p) = p.AreaProfilo * SezioneVerifica.PesoSpecMateriale / 10000;
}

}  // namespace dunor
