#include "common/bars/attraversamenti.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string gruppo(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

void accoda(std::string& testo, const std::string& g, const char* tra = "+") {
    if (!testo.empty()) testo += tra;
    testo += g;
}

// Area of n bars of diameter d [cm²].
double area_barre(int n, int d) { return n * rt::kPi * (d / 10.0) * (d / 10.0) / 4; }

}  // namespace

long CentimetroIntero(double x) { return static_cast<long>(std::nearbyint(x)); }

int Attraversamenti::Blocco(double x) const {
    const long c = CentimetroIntero(x);
    return dentro(c) ? blocco[static_cast<std::size_t>(c - x0)] : 0;
}

StratoFerro StratoSegmento(const std::string& tipo, int k) {
    using S = StratoFerro;
    if (tipo == "dir_sup") return S::Superiore;
    // The inclined-slab stair's kinds: straight along a landing and the flight, or shaped from
    // landing to landing (top, bottom along the flight, top).
    if (tipo == "app_sup" || tipo == "sup_pos" || tipo == "sup_neg") return S::Superiore;
    if (tipo == "app_inf" || tipo == "inf_pos" || tipo == "inf_neg") return S::Inferiore;
    if (tipo == "pie_pos" || tipo == "pie_neg") return k == 1 || k == 3 ? S::Superiore : k == 2 ? S::Inferiore : S::Nessuno;
    if (tipo == "dir_inf") return S::Inferiore;
    if (tipo == "pie_inf") return k == 1 || k == 5 ? S::Superiore : k == 3 ? S::Inferiore : k == 2 || k == 4 ? S::Piegato : S::Nessuno;
    if (tipo == "pie_sup") return k == 3 ? S::Superiore : k == 1 || k == 5 ? S::Inferiore : k == 2 || k == 4 ? S::Piegato : S::Nessuno;
    if (tipo == "sup_inf") return k == 1 ? S::Superiore : k == 3 ? S::Inferiore : k == 2 ? S::Piegato : S::Nessuno;
    if (tipo == "inf_sup") return k == 3 ? S::Superiore : k == 1 ? S::Inferiore : k == 2 ? S::Piegato : S::Nessuno;
    if (tipo == "mol_sin" || tipo == "mol_des") return k == 1 ? S::Superiore : k == 3 ? S::Inferiore : S::Nessuno;
    if (tipo == "dir_par") return k == 1 ? S::Parete : S::Nessuno;
    return S::Nessuno;
}

void DimensionaTabelleVerifica(SezioniVerificaTab& s, long x0, long x1) {
    s.AreaSupX.redim(x0, x1);
    s.AreaInfX.redim(x0, x1);
    s.AreaPareteX.redim(x0, x1);
    s.AreaStaffeX.redim(x0, x1);
    s.FerriSupX.redim(x0, x1);
    s.FerriInfX.redim(x0, x1);
    s.FerriPareteX.redim(x0, x1);
    s.PosizioniSupX.redim(x0, x1);
    s.PosizioniInfX.redim(x0, x1);
    s.TestoStaffeX.redim(x0, x1);
}

Attraversamenti ScansioneAttraversamenti(StatoArmature& a, long x0, long x1) {
    SezioniVerificaTab& s = a.SezioniVerifica;
    Attraversamenti tab;
    tab.x0 = x0;
    tab.x1 = x1;
    DimensionaTabelleVerifica(s, x0, x1);
    const long larghezza = std::max(0L, x1 - x0 + 1);
    const FerriLongTab& f = a.Ferri;
    // The last bar counted at x in each layer: a vertex shared by two segments of one layer is
    // one bar there, not two.
    std::vector<int> contato[3];
    for (auto& c : contato) c.assign(static_cast<std::size_t>(larghezza), 0);
    for (int j = 1; j <= a.NumFerri; ++j) {
        const std::string tipo = rt::trim(f.TipoFerro(j).str());
        const int n = f.NumFerriGruppo(j), d = f.Diametro(j);
        for (int k = 1; k + 1 <= f.NumVertici(j); ++k) {
            const StratoFerro strato = StratoSegmento(tipo, k);
            if (strato == StratoFerro::Nessuno || strato == StratoFerro::Piegato) continue;
            const double xa = std::min(f.XVertice(j, k), f.XVertice(j, k + 1));
            const double xb = std::max(f.XVertice(j, k), f.XVertice(j, k + 1));
            const long da = std::max(x0, static_cast<long>(std::ceil(xa)));
            const long a_ = std::min(x1, static_cast<long>(std::floor(xb)));
            const int l = strato == StratoFerro::Superiore ? 0 : strato == StratoFerro::Inferiore ? 1 : 2;
            for (long x = da; x <= a_; ++x) {
                int& ultimo = contato[l][static_cast<std::size_t>(x - x0)];
                if (ultimo == j) continue;
                ultimo = j;
                tab.DiametroMax = std::max(tab.DiametroMax, d);
                const std::string pos = "Pos." + std::to_string(f.NumPosizione(j));
                if (l == 0) {
                    s.AreaSupX(x) += area_barre(n, d);
                    accoda(s.FerriSupX(x), gruppo(n, d));
                    accoda(s.PosizioniSupX(x), pos, " + ");
                } else if (l == 1) {
                    s.AreaInfX(x) += area_barre(n, d);
                    accoda(s.FerriInfX(x), gruppo(n, d));
                    accoda(s.PosizioniInfX(x), pos, " + ");
                } else {
                    // Side bars: n on each face.
                    s.AreaPareteX(x) += area_barre(2 * n, d);
                    accoda(s.FerriPareteX(x), gruppo(2 * n, d));
                }
            }
        }
    }
    const StaffeTab& st = a.Staffe;
    tab.blocco.assign(static_cast<std::size_t>(larghezza), 0);
    for (int k = 1; k <= a.NumStaffe; ++k) {
        const double xa = std::min(st.XVerticeBlocco(k, 1), st.XVerticeBlocco(k, 2));
        const double xb = std::max(st.XVerticeBlocco(k, 1), st.XVerticeBlocco(k, 2));
        const long da = std::max(x0, static_cast<long>(std::ceil(xa)));
        const long a_ = std::min(x1, static_cast<long>(std::floor(xb)));
        const double passo = st.PasBloc(k);
        const std::string testo = std::string(rt::kDiameterSign) + std::to_string(st.FiBloc(k)) + "/" +
                                  rt::number_text(passo);
        // One stirrup's legs over the spacing; a block of one stirrup (no spacing) adds none.
        const double per_cm = passo > 0 ? area_barre(st.BracBloc(k), st.FiBloc(k)) / passo : 0.0;
        for (long x = da; x <= a_; ++x) {
            s.TestoStaffeX(x) = testo;
            s.AreaStaffeX(x) = per_cm;
            tab.blocco[static_cast<std::size_t>(x - x0)] = k;
        }
    }
    return tab;
}

}  // namespace dunor
