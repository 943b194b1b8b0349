#include "common/caselle_finestra.h"

#include <utility>

namespace dunor {

CaselleFinestra::CaselleFinestra(platform::ControlArray<platform::Label>& voci,
                                 platform::ControlArray<platform::TextBox>& caselle,
                                 platform::ControlArray<platform::Label>& unita, std::function<int(int)> voce_di,
                                 std::function<int(int)> unita_di)
    : voci_(voci), caselle_(caselle), unita_(unita), voce_di_(std::move(voce_di)), unita_di_(std::move(unita_di)) {}

void CaselleFinestra::aggiungi(int i, platform::Container& riquadro, const char* testo, const char* um) const {
    if (const int v = voce(i); v >= 0) voci_.add(v, riquadro).SetCaption(testo);
    caselle_.add(i, riquadro).SetAlignment(platform::vbRightJustify);
    if (const int u = unita(i); u >= 0) {
        platform::Label& l = unita_.add(u, riquadro);
        if (um) l.SetCaption(um);
    }
}

void CaselleFinestra::metti(int i, double x, double y, double larghezza_voce, double xb, double lb, double lu) const {
    if (const int v = voce(i); v >= 0) voci_[v].set_geometry_twips(x, y + 60, larghezza_voce, kAltEtichetta);
    caselle_[i].set_geometry_twips(xb, y, lb, kAltCasella);
    if (const int u = unita(i); u >= 0)
        unita_[u].set_geometry_twips(xb + lb + 60, y + 60, lu, kAltEtichetta);
}

}  // namespace dunor
