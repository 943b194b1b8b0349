#include "modules/floor_slab/reinforcement/comandi_solaio.h"

#include <string>

#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/text.h"

namespace dunor {
namespace {

void puntatore(int p) { platform::Screen::SetMousePointer(p); }

void AllineaAssi(FerriLongTab& f, const EditorSolaio& e, const SolaioArmature& s, int i) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const int p = e.CampataCorrente;
    const double X0 = s.X(p), L = s.Luce(p), h = s.AltezzaNettaFerri();
    const double oa = p == 0 ? s.Copriferro : 0, ob = p == s.N + 1 ? s.Copriferro : 0;
    const auto dentro = [&](int v) { return X0 <= f.XVertice(i, v) && f.XVertice(i, v) <= X0 + L; };
    const bool molla = k == "mol_sin" || k == "mol_des";
    const int rif = molla ? 2 : 1;
    const double prima = f.XVertice(i, rif);
    if (k == "dir_inf" || k == "dir_sup") {
        f.XVertice(i, 1) = X0 + oa;
        f.XVertice(i, 2) = X0 + L - ob;
    } else if (k == "pie_inf" || k == "pie_sup") {
        const bool piega = dentro(2) && dentro(3) && dentro(4) && dentro(5);
        f.XVertice(i, 1) = X0 + oa;
        if (!piega) {
            f.XVertice(i, 2) = X0 + L / 4 - h / 2;
            f.XVertice(i, 3) = f.XVertice(i, 2) + h;
            f.XVertice(i, 4) = f.XVertice(i, 3) + L / 2 - h;
            f.XVertice(i, 5) = f.XVertice(i, 4) + h;
        }
        f.XVertice(i, 6) = X0 + L - ob;
    } else if (k == "sup_inf" || k == "inf_sup") {
        const bool piega = dentro(2) && dentro(3);
        f.XVertice(i, 1) = X0 + oa;
        if (!piega) {
            f.XVertice(i, 2) = f.XVertice(i, 1) + (e.XRilascioPicArm6 - X0 > L / 2 ? 3 * L / 4 : L / 4) - h / 2;
            f.XVertice(i, 3) = f.XVertice(i, 2) + h;
        }
        f.XVertice(i, 4) = X0 + L - ob;
    } else if (molla) {
        const double x2 = k == "mol_sin" ? X0 + oa : X0 + L - ob;
        f.XVertice(i, 1) = f.XVertice(i, 1) + (x2 - f.XVertice(i, 2));
        f.XVertice(i, 2) = f.XVertice(i, 3) = x2;
        f.XVertice(i, 4) = k == "mol_sin" ? X0 + L : X0;
    } else {
        return;
    }
    const double d = f.XVertice(i, rif) - prima;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

void CentraAppoggio(FerriLongTab& f, const EditorSolaio& e, const SolaioArmature& s, int i) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const int p = e.CampataCorrente;
    const double x = e.XRilascioPicArm6;
    double S = x <= s.X(p) + s.Luce(p) / 2 ? s.X(p) : s.X(p + 1);
    if (x <= s.X(1)) S = s.X(1);
    if (x >= s.X(s.N + 1)) S = s.X(s.N + 1);
    double d = 0;
    if (k == "dir_inf" || k == "dir_sup") {
        const double Lp = f.LunghezzaFerro(i);
        d = S - (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2;
        f.XVertice(i, 1) = S - Lp / 2;
        f.XVertice(i, 2) = S + Lp / 2;
    } else if (k == "pie_inf" || k == "pie_sup" || k == "sup_inf" || k == "inf_sup") {
        const int a = k[0] == 'p' ? 3 : 2;
        d = S - (f.XVertice(i, a) + f.XVertice(i, a + 1)) / 2;
        for (int v = 1; v <= f.NumVertici(i); ++v) f.XVertice(i, v) = f.XVertice(i, v) + d;
    } else {
        return;
    }
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

}  // namespace

EsitoComandoFerro EseguiComandoFerro(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s, std::string_view w) {
    static constexpr std::string_view parole[] = {"Long_AllineaAssiPil", "Long_CentraAppog", "Long_AumentaFi",
                                                  "Long_DiminuisceFi", "Long_AumentaNum", "Long_DiminuisceNum",
                                                  "Long_Elimina", "Long_Modifica"};
    bool nota = false;
    for (auto p : parole) nota = nota || p == w;
    if (!nota) return EsitoComandoFerro::Ignota;
    const int i = a.FerroSel;
    if (i < 1 || i > a.NumFerri) return EsitoComandoFerro::Nessuna;
    if (w == "Long_Elimina") return EsitoComandoFerro::Elimina;
    if (w == "Long_Modifica") {
        puntatore(platform::vbDefault);
        return EsitoComandoFerro::Dialogo;
    }
    auto& f = a.Ferri;
    const bool parte_ok = e.CampataCorrente >= 0 && e.CampataCorrente <= s.N + 1 && !s.XA.empty();
    const int fi_min = s.Diametri.size() > 1 ? s.Diametri[1] : 0;
    const int fi_max = s.Diametri.size() > 1 ? s.Diametri.back() : 0;
    if (w == "Long_AumentaFi") {
        if (f.Diametro(i) + 2 <= fi_max) f.Diametro(i) = f.Diametro(i) + 2;
    } else if (w == "Long_DiminuisceFi") {
        if (f.Diametro(i) - 2 >= fi_min && fi_max > 0) f.Diametro(i) = f.Diametro(i) - 2;
    } else if (w == "Long_AumentaNum") {
        if (f.NumFerriGruppo(i) < kMaxFerriGruppoSolaio) f.NumFerriGruppo(i) = f.NumFerriGruppo(i) + 1;
    } else if (w == "Long_DiminuisceNum") {
        f.NumFerriGruppo(i) = f.NumFerriGruppo(i) - 1;
        if (f.NumFerriGruppo(i) < 1) f.NumFerriGruppo(i) = 1;
    } else if (w == "Long_AllineaAssiPil") {
        if (!parte_ok) return EsitoComandoFerro::Nessuna;
        AllineaAssi(f, e, s, i);
    } else if (w == "Long_CentraAppog") {
        if (!parte_ok) return EsitoComandoFerro::Nessuna;
        CentraAppoggio(f, e, s, i);
    }
    AggiornaValori(a, e, f.TipoFerro(i).str(), i);
    puntatore(platform::vbDefault);
    return EsitoComandoFerro::Modificata;
}

std::string DidascaliaPosizioneSolaio(const StatoArmature& a, int i) {
    return "Posizione " + std::to_string(a.Ferri.NumPosizione(i)) + "  -  " + a.Ferri.DescrizioneFerro(i).str();
}

}  // namespace dunor
