#include "modules/floor_slab/reinforcement/leggi_ferro.h"

#include <cmath>
#include <cstddef>

#include "common/bars/righe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The four working anchorages of part j: bottom run first and last end, top run first and last.
struct Ancoraggi {
    double AS, AD, TS, TD;
};
Ancoraggi AncoraggiParte(const SolaioArmature& s, int j) {
    const int N = s.N;
    const double c = s.Copriferro, h = s.AltezzaNettaFerri();
    Ancoraggi a{s.AncorDiritto, s.AncorDiritto, s.AncorDiritto, s.AncorDiritto};
    if (j == 0) {
        a.AS = s.Luce(0) - c;
    } else if (j == N + 1) {
        a.AD = s.Luce(N + 1) - c;
        if (s.AltezzaSolaio < s.AltezzaSbalzoDes) a.AS = s.Base(N + 1) / 2 - c;
    } else {
        if (j == 1 && (s.Luce(0) == 0 || s.AltezzaNettaSbalzoSin() < h)) a.AS = s.Base(1) / 2 - c;
        if (j == N && (s.Luce(N + 1) == 0 || s.AltezzaNettaSbalzoDes() < h)) a.AD = s.Base(N + 1) / 2 - c;
        a.TS = a.AS;
        a.TD = a.AD;
    }
    return a;
}

}  // namespace

bool TipoFerroSolaio(std::string_view tipo) {
    const std::string k = rt::trim(tipo);
    for (const char* t : kTipiFerroSolaio)
        if (k == t) return true;
    return false;
}

std::string DescrizioneFerroSolaio(std::string_view tipo) {
    const std::string k = rt::trim(tipo);
    if (k == "dir_inf") return "Diritto inferiore";
    if (k == "dir_sup") return "Diritto superiore";
    if (k == "pie_inf") return "Piegato inferiore";
    if (k == "pie_sup") return "Piegato superiore";
    if (k == "sup_inf" || k == "inf_sup") return "Piegato";
    if (k == "mol_sin") return "Molla sbalzo sinistro";
    if (k == "mol_des") return "Molla sbalzo destro";
    return "";
}

EstremiFerro EstremiStile(std::string_view tipo, int stile, double A) {
    std::string k = rt::trim(tipo);
    if (stile < 1 || stile > 4) stile = 1;
    if (stile == 1) {
        if (k == "mol_sin") return {0, 0, A, 0, A, 0};
        if (k == "mol_des") return {180, 180, -A, 0, -A, 0};
        return {180, 0, -A, 0, A, 0};
    }
    if (stile == 4) {
        // The bent bars take the hooks of the straight bar of their end layer.
        if (k == "pie_inf") k = "dir_sup";
        if (k == "pie_sup") k = "dir_inf";
    }
    const bool fondo = k == "dir_inf" || k == "pie_sup";  // ends at the bottom, legs up
    const bool cima = k == "dir_sup" || k == "pie_inf";   // ends on top, legs down
    if (stile == 2) {
        if (fondo) return {135, 45, -A, A, A, A};
        if (cima) return {225, 315, -A, -A, A, -A};
        if (k == "inf_sup") return {135, 315, -A, A, A, -A};
        if (k == "sup_inf") return {225, 45, -A, -A, A, A};
        if (k == "mol_sin") return {315, 45, A, -A, 0, 0};   // the hairpins lose their last leg
        if (k == "mol_des") return {225, 135, -A, -A, 0, 0};
    } else if (stile == 3) {
        if (fondo) return {90, 90, 0, A, 0, A};
        if (cima) return {270, 270, 0, -A, 0, -A};
        if (k == "inf_sup") return {90, 270, 0, A, 0, -A};
        if (k == "sup_inf") return {270, 90, 0, -A, 0, A};
        if (k == "mol_sin" || k == "mol_des") return {270, 90, 0, -A, 0, A};
    } else {
        if (k == "dir_inf") return {900, 90180, A, A, -A, A};
        if (k == "dir_sup") return {2700, 270180, A, -A, -A, -A};
        if (k == "inf_sup") return {900, 270180, A, A, -A, -A};
        if (k == "sup_inf") return {2700, 90180, A, -A, -A, A};
        if (k == "mol_sin") return {270180, 90180, -A, -A, -A, A};
        if (k == "mol_des") return {2700, 900, -A, -A, A, A};
    }
    return {};
}

bool LeggiFerro(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s, std::string_view tipo) {
    auto& f = a.Ferri;
    const int i = a.NumFerri;
    const std::string k = rt::trim(tipo);
    const int N = s.N, j = e.CampataCorrente;
    const double c = s.Copriferro, Y = e.YCursore, h = s.AltezzaNettaFerri();
    const auto Xa = [&](int p) { return s.X(p); };
    const auto L = [&](int p) { return s.Luce(p); };
    const bool sbalzo_sin = L(0) > 0;
    bool ok = true;

    rt::run_trapped("01-LFe", [&](int& cl) {
        cl = 1;
        AzzeraRigaFerro(f, i);
        f.NumPosizione(i) = i;
        a.TipoSelezione = "Long";
        a.FerroSel = i;
        ok = TipoFerroSolaio(k);
        cl = 2;
        std::string codice = CodicePosizioneSolaio(s, j, e.XCursore);
        if (codice.empty()) codice = CodiceSolaio('C', j);
        if (e.CodicePosFerro.empty()) e.CodicePosFerro.resize(1);
        e.CodicePosFerro[0] = codice;
        if (!ok) return;
        if (u(i) >= e.CodicePosFerro.size()) e.CodicePosFerro.resize(u(i) + 1);
        e.CodicePosFerro[u(i)] = codice;
    });
    if (!ok) return false;
    const std::string codice = e.CodicePosFerro.empty() || e.CodicePosFerro[0].empty() ? CodiceSolaio('C', j)
                                                                                        : e.CodicePosFerro[0];
    const int sup = AppoggioDelCodice(codice);
    const char lato = codice.empty() ? ' ' : codice.back();
    const double d = e.XCursore - Xa(j);
    const Ancoraggi an = AncoraggiParte(s, j);

    rt::run_trapped("01-LFe", [&](int& cl) {
        cl = 4;
        EtichetteInizialiFerro(f, i);
        const EstremiFerro es = EstremiStile(k, s.TipoEstremi, s.AncorL);
        f.EstremoSin(i) = es.EstremoSin, f.EstremoDes(i) = es.EstremoDes;
        f.DeltaXSin(i) = es.DeltaXSin, f.DeltaYSin(i) = es.DeltaYSin;
        f.DeltaXDes(i) = es.DeltaXDes, f.DeltaYDes(i) = es.DeltaYDes;
        const int stile = s.TipoEstremi >= 1 && s.TipoEstremi <= 4 ? s.TipoEstremi : 1;
        if (stile == 2 && (k == "dir_sup" || k == "pie_inf")) {
            // A top end over an end support without a cantilever (or over support 1 from its
            // right) bends straight down.
            if (codice == "A1D" || (sup == 1 && !sbalzo_sin)) f.EstremoSin(i) = 270, f.DeltaXSin(i) = 0;
            if (codice == CodiceSolaio('A', N + 1, "S") || (sup == N + 1 && L(N + 1) == 0))
                f.EstremoDes(i) = 270, f.DeltaXDes(i) = 0;
        }
        f.TipoFerro(i) = k;
        f.DescrizioneFerro(i) = DescrizioneFerroSolaio(k);
        f.SpessoreLinea(i) = 2;
        f.ColoreFerro(i) = 0;
        f.NumFerriGruppo(i) = 1;
        f.Diametro(i) = s.FiMinPrinc;
        f.StatoFerro(i) = 1;
    });

    rt::run_trapped("01-LFe", [&](int& cl) {
        cl = 5;
        const bool C = codice.front() == 'C';
        if (k == "dir_inf" || k == "dir_sup") {
            double x1 = Xa(j), x2 = Xa(j) + L(j);
            if (!C) {
                x1 = Xa(sup) - L(sup - 1) / 4;
                x2 = Xa(sup) + L(sup) / 4;
                if (codice == "A1S" && sbalzo_sin) x1 = Xa(1) - L(0) / 2;
                if (codice == "A1D" || (codice == "A1S" && !sbalzo_sin)) x1 = Xa(1);
            }
            VerticiFerro(f, i, {{x1, Y}, {x2, Y}});
            f.LancSin(i) = k == "dir_inf" ? an.AS : an.TS;
            f.LancDes(i) = k == "dir_inf" ? an.AD : an.TD;
            if (sbalzo_sin && x1 - f.LancSin(i) < Xa(0) + c) f.LancSin(i) = x1 - (Xa(0) + c);
        } else if (k == "pie_inf" || k == "pie_sup") {
            const double sg = k == "pie_inf" ? 1 : -1;
            double x1, b1, x4, x6;
            if (C) {
                x1 = Xa(j), b1 = Xa(j) + L(j) / 4, x4 = Xa(j) + 3 * L(j) / 4 - h / 2, x6 = Xa(j) + L(j);
            } else if (lato == 'D') {
                x1 = Xa(j) - L(j - 1) / 2, b1 = Xa(j) - L(j - 1) / 4, x4 = Xa(j) + L(j) / 4 - h, x6 = Xa(j) + L(j) / 2;
            } else {
                x1 = Xa(j + 1) - L(j) / 2, b1 = Xa(j + 1) - L(j) / 4, x4 = Xa(j + 1) + L(j + 1) / 4 - h / 2,
                x6 = Xa(j + 1) + L(j + 1) / 2;
            }
            VerticiFerro(f, i, {{x1, Y}, {b1 - h / 2, Y}, {b1 + h / 2, Y - sg * h}, {x4, Y - sg * h}, {x4 + h, Y}, {x6, Y}});
            f.LancSin(i) = k == "pie_sup" ? an.AS : an.TS;
            f.LancDes(i) = k == "pie_sup" ? an.AD : an.TD;
        } else if (k == "sup_inf" || k == "inf_sup") {
            const double sg = k == "sup_inf" ? 1 : -1;
            const double b = Xa(j) + (d > L(j) / 2 ? 3 * L(j) / 4 : L(j) / 4);
            VerticiFerro(f, i, {{Xa(j), Y}, {b - h / 2, Y}, {b + h / 2, Y - sg * h}, {Xa(j) + L(j), Y - sg * h}});
            f.LancSin(i) = k == "sup_inf" ? an.TS : an.AS;
            f.LancDes(i) = k == "sup_inf" ? an.AD : an.TD;
        } else if (k == "mol_sin") {
            const double hs = s.AltezzaNettaSbalzoSin();
            VerticiFerro(f, i, {{Xa(1) + L(1) / 4, Y}, {Xa(0) + c, Y}, {Xa(0) + c, Y - hs}, {Xa(1), Y - hs}});
            f.LancSin(i) = f.LancDes(i) = s.AncorDiritto;
            if (f.XVertice(i, 4) + f.LancDes(i) > Xa(1) + s.Base(1) / 2 - c && s.AltezzaUtile() < s.AltezzaUtileSbalzoSin()) {
                f.XVertice(i, 4) = Xa(1);
                f.LancDes(i) = s.Base(1) / 2 - c;
                f.DeltaXDes(i) = 0;
            }
        } else if (k == "mol_des") {
            const double hs = s.AltezzaNettaSbalzoDes();
            const double xe = Xa(N + 1) + L(N + 1) - c;
            VerticiFerro(f, i, {{Xa(N + 1) - L(N) / 4, Y}, {xe, Y}, {xe, Y - hs}, {Xa(N + 1), Y - hs}});
            f.LancSin(i) = f.LancDes(i) = s.AncorDiritto;
            if (f.XVertice(i, 4) - f.LancDes(i) < Xa(N + 1) - s.Base(N + 1) / 2 + c &&
                s.AltezzaUtile() < s.AltezzaUtileSbalzoDes()) {
                f.XVertice(i, 4) = Xa(N + 1);
                f.LancDes(i) = s.Base(N + 1) / 2 - c;
                f.DeltaXDes(i) = 0;
            }
        }
    });

    rt::run_trapped("01-LFe", [&](int& cl) {
        cl = 6;
        AggiornaValori(a, e, k, i);
        const double t = s.TH();
        const bool molla = k == "mol_sin" || k == "mol_des";
        const int ultimo = molla ? 2 : f.NumVertici(i);
        const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
        const double W = s.TW("2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(e.LunghezzaFerro, "0"));
        f.XEtichettaPos(i) = molla ? x1 - s.TW("Pos.0") / 2 : x1;
        f.YEtichettaPos(i) = y1 + 0.8 * t;
        f.XEtichettaFi(i) = x1 + (f.XVertice(i, ultimo) - x1) / 2 - W / 2;
        if (molla)
            f.YEtichettaFi(i) = y1 - 0.6 * t;
        else if (k == "pie_inf" || k == "pie_sup")
            f.YEtichettaFi(i) = f.YVertice(i, 3) + 1.2 * t;
        else if (k == "sup_inf" || k == "inf_sup")
            f.YEtichettaFi(i) = (d > L(j) / 2 ? y1 : f.YVertice(i, 3)) + 1.2 * t;
        else
            f.YEtichettaFi(i) = y1 + 1.2 * t;
    });
    return true;
}

}  // namespace dunor
