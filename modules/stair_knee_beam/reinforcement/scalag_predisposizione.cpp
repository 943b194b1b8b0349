#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "common/bars/disposizione_ferri.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/reinforcement/scalag_scambio_staffe.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// n − (n Mod 5), the remainder with the sign of n.
double R5(double v) {
    const long n = static_cast<long>(std::floor(v));
    return static_cast<double>(n - n % 5);
}

// The diameter of "Staffe ø8/15"": the text after the diameter sign up to the "/".
int DiametroStaffe(std::string_view s) {
    const auto p = s.find(rt::kDiameterSign);
    if (p == std::string_view::npos) return 0;
    const auto q = s.find('/', p);
    const std::string_view d = s.substr(p + rt::kDiameterSign.size(),
                                        q == std::string_view::npos ? std::string_view::npos
                                                                    : q - p - rt::kDiameterSign.size());
    return static_cast<int>(rt::val(d));
}

}  // namespace

ProgettoFerriSG ProgettoFerriSGDa(const ProgettoScalaG& p) {
    const BarreGinocchioScalaG& b = p.Flessione.Barre;
    ProgettoFerriSG f;
    f.ArmFerSup = b.ArmFerSup, f.ArmFerAppS = b.ArmFerAppS, f.ArmFerInfAppS = b.ArmFerInfAppS;
    f.ArmFerInfAppD = b.ArmFerInfAppD, f.ArmFerAppD = b.ArmFerAppD, f.ArmFerSag = b.ArmFerSag;
    f.ArmFerMolS = b.ArmFerMolS, f.ArmFerMolD = b.ArmFerMolD, f.ArmFerInf = b.ArmFerInf;
    f.ArmFeParGin = p.Staffe.ArmFeParGin;
    f.StaffeGinocchio = p.Staffe.StaffeGinocchio;
    f.PassoStaffe = p.Staffe.PassoStaffe;
    f.BracciStaffe = p.Staffe.BracciStaffe;
    return f;
}

TelaioArmaturaSG TelaioArmaturaSGDa(const RisultatiScalaG& r, const DatiScalaG& d, const OpzioniFerriSG& o) {
    const ScalaGCalcolo& c = r.Calcolo;
    const BarreGinocchioScalaG& b = r.Progetto.Flessione.Barre;
    TelaioArmaturaSG t;
    t.LucePianerottoloSx = c.LucePianerottoloSx, t.LucePianerottoloDx = c.LucePianerottoloDx;
    t.LuceRampa = c.LuceRampa, t.LuceComplessiva = c.LuceComplessiva;
    t.LuceSbalzoSx = c.LuceSbalzoSx, t.LuceSbalzoDx = c.LuceSbalzoDx;
    t.LuceTratti = {c.LuceSbalzoSx, c.LuceComplessiva, c.LuceSbalzoDx};
    t.LarghezzaPilastroSx = d.LarghezzaPilastroSx, t.LarghezzaPilastroDx = d.LarghezzaPilastroDx;
    t.SporgenzaSx = std::max(c.LuceSbalzoSx, d.LarghezzaPilastroSx / 2);
    t.SporgenzaDx = std::max(c.LuceSbalzoDx, d.LarghezzaPilastroDx / 2);
    t.DislivelloPianerottoli = d.DislivelloPianerottoli;
    t.BaseTrave = d.BaseTraveGinocchio, t.AltezzaTrave = d.AltezzaTraveGinocchio;
    t.Copriferro = o.Copriferro, t.AncorL = o.AncorL, t.AncStaf = o.AncStaf, t.MargineDis = o.MargineDis;
    t.TipoEstremi = o.TipoEstremi, t.FiMinPrinc = o.FiMinPrinc, t.FiMinPar = o.FiMinPar, t.FiMinStaf = o.FiMinStaf;
    GinocchiSG(t);
    // The design's own values where it has set them.
    if (b.DistanzaArmature > 0) {
        t.AngoloRampa = b.AngoloRampa;
        t.DistanzaArmature = b.DistanzaArmature;
        t.AscissaGinocchioSx1 = b.AscissaGinocchioSx1, t.AscissaGinocchioSx2 = b.AscissaGinocchioSx2;
        t.AscissaGinocchioDx1 = b.AscissaGinocchioDx1, t.AscissaGinocchioDx2 = b.AscissaGinocchioDx2;
    }
    TelaioPicArm6SG(t);
    return t;
}

void PreparaTabelleSG(StatoArmature& a, EditorSG& e) {
    a.Ferri.Dimensiona(kMaxFerriSG, 6);
    a.Staffe.Dimensiona(kMaxStaffeSG);
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    DimensionaEditorSG(e, kMaxFerriSG);
}

double CalataFerriSG(double D) {
    const double h = D / 2;
    const double m = std::fmod(std::nearbyint(h), 5.0);
    return m > 0 ? h - m + 5 : h;
}

OrdinateFerriSG OrdinateFerriSG_(const TelaioArmaturaSG& t) {
    const double k = t.ScalaDisegnoArm;
    const double Yb = t.YOrigine - 2 * t.MargineDis - t.AltezzaTrave - 20 * k;
    const double Ya = t.YOrigine - std::fabs(t.DislivelloPianerottoli) + 20 * k;
    OrdinateFerriSG o;
    o.Y0 = R5(Yb) - 5;
    o.Ys = R5(Ya) + 5;
    o.Yt = o.Ys + std::floor(1.5 * t.DistanzaArmature) - 15;
    return o;
}

std::string PredisposizioneFerriSG(StatoArmature& a, EditorSG& e, TelaioArmaturaSG& t, const ProgettoFerriSG& p) {
    TelaioPicArm6SG(t);
    const OrdinateFerriSG o = OrdinateFerriSG_(t);
    const double Y0 = o.Y0, Ys = o.Ys, Yt = o.Yt;
    const double dl = t.DislivelloPianerottoli, al = t.AngoloRampa;
    const bool sale = dl > 0;
    const double d = CalataFerriSG(t.DistanzaArmature);
    const double m0 = t.OrigineArm[0] + t.LuceSbalzoSx / 2, m1 = t.OrigineArm[1] + t.LuceComplessiva / 2,
                 m2 = t.OrigineArm[2] + t.LuceSbalzoDx / 2;
    auto& f = a.Ferri;

    // One record of `tipo` at (x, y) for the group `gruppo`, coded `codice`.
    auto ferro = [&](std::string_view tipo, double x, double y, std::string_view gruppo, std::string_view codice,
                     bool parete = false) {
        if (a.NumFerri >= f.Capacita()) return 0;
        e.XCursore = x, e.YCursore = y;
        a.TipoSelezione = "Long";
        ++a.NumFerri;
        LeggiFerroSG(a, e, t, tipo);
        const int i = a.NumFerri;
        if (u(i) < e.CodiceFerro.size()) e.CodiceFerro[u(i)] = codice;
        int n = 0, fi = 0;
        if (parete) {
            const auto piu = gruppo.find('+');
            n = static_cast<int>(rt::val(gruppo.substr(0, piu)));
            const auto s = gruppo.find(rt::kDiameterSign);
            if (s != std::string_view::npos) fi = static_cast<int>(rt::val(gruppo.substr(s + rt::kDiameterSign.size())));
        } else {
            LeggiGruppo(gruppo, n, fi);
        }
        f.NumFerriGruppo(i) = n;
        f.Diametro(i) = fi;
        return i;
    };

    if (!p.ArmFerSup.empty()) {
        const int i = ferro(sale ? "sup_pos" : "sup_neg", m1, Y0, p.ArmFerSup, "FerSup");
        if (i) (sale ? f.DeltaYDes(i) : f.DeltaYSin(i)) = d;
    }
    if (!p.ArmFerAppS.empty()) {
        if (const int i = ferro("app_sup", t.OrigineArm[1], sale ? Yt : Y0 - 205, p.ArmFerAppS, "FerAppS"))
            f.DeltaYSin(i) = d;
    }
    if (!p.ArmFerInfAppS.empty()) {
        if (const int i = ferro(sale ? "inf_pos" : "app_inf", t.OrigineArm[1], sale ? Ys : Y0 - 270, p.ArmFerInfAppS,
                                "FerInfAppS")) {
            if (sale) {  // 100 cm up the flight
                f.XVertice(i, 3) = f.XVertice(i, 2) + 100 * std::cos(al);
                f.YVertice(i, 3) = f.YVertice(i, 2) + 100 * std::sin(al);
            }
            f.DeltaYSin(i) = d;
        }
    }
    if (!p.ArmFerInfAppD.empty()) {
        if (const int i = ferro(!sale ? "inf_neg" : "app_inf", t.OrigineArm[2], sale ? Y0 - 270 : Ys,
                                p.ArmFerInfAppD, "FerInfAppD")) {
            if (!sale) {  // 30 cm up the flight, to the left
                f.XVertice(i, 1) = f.XVertice(i, 2) - 30 * std::cos(al);
                f.YVertice(i, 1) = f.YVertice(i, 2) - 30 * std::sin(al);
            }
            f.DeltaYDes(i) = d;
        }
    }
    if (!p.ArmFerAppD.empty()) {
        if (const int i = ferro("app_sup", t.OrigineArm[2], sale ? Y0 - 205 : Yt, p.ArmFerAppD, "FerAppD"))
            f.DeltaYDes(i) = d;
    }
    if (!p.ArmFerSag.empty()) {
        if (const int i = ferro(sale ? "pie_pos" : "pie_neg", m1, sale ? Y0 - 100 - std::floor(dl) : Y0 - 100,
                                p.ArmFerSag, "FerSag"))
            f.DeltaYSin(i) = f.DeltaYDes(i) = d;
    }
    if (!p.ArmFerMolS.empty()) ferro("mol_sin", m0, sale ? Y0 - 400 : Y0 - 175, p.ArmFerMolS, "FerMolS");
    if (!p.ArmFerMolD.empty()) ferro("mol_des", m2, sale ? Y0 - 175 : Y0 - 400, p.ArmFerMolD, "FerMolD");
    if (!p.ArmFerInf.empty()) {
        std::string g[2];
        const int ng = GruppiFerri(p.ArmFerInf, g);
        for (int j = 0; j < ng; ++j) {
            if (const int i = ferro(sale ? "inf_pos" : "inf_neg", m1, Y0 - 200 - 40 * j, g[j], "FerInf"))
                (sale ? f.DeltaYSin(i) : f.DeltaYDes(i)) = d;
        }
    }
    if (!p.ArmFeParGin.empty()) {
        const double D = t.DistanzaArmature;
        ferro("dir_par", t.OrigineArm[1], sale ? Y0 - 360 : Y0 - 480, p.ArmFeParGin, "FeParGinS", true);
        ferro("dir_par", m1, sale ? Y0 - 300 - D - std::floor(dl) : Y0 - 300, p.ArmFeParGin, "FeParGin", true);
        ferro("dir_par", t.OrigineArm[2], sale ? Y0 - 480 : Y0 - 360, p.ArmFeParGin, "FeParGinD", true);
    }
    for (int i = 1; i <= a.NumFerri; ++i) AggiornaValoriSG(a, e, t, rt::trim(f.TipoFerro(i).str()), i);

    // Stirrup blocks, stretch by stretch.
    const double P = p.PassoStaffe;
    if (!(P > 0)) return "Passo staffe nullo: blocchi di staffe non inseriti.";
    auto& s = a.Staffe;
    const double c0 = t.Copriferro, Lps = t.LarghezzaPilastroSx, Lpd = t.LarghezzaPilastroDx;
    const auto n_ = [&](double l) { return 1 + std::trunc(l / P); };
    const auto r_ = [&](double l) { return l - P * (n_(l) - 1); };
    const int fi = DiametroStaffe(p.StaffeGinocchio);
    auto blocco = [&](int tratto, std::string_view tipo, double da, double a_, double scostamento, int bracci) {
        if (a.NumStaffe >= s.Capacita()) return;
        e.TrattoCorrente = tratto;
        e.XCursore = t.OrigineArm[u(tratto)] + t.LuceTratti[u(tratto)] / 2;
        ++a.NumStaffe;
        LeggiFerroSG(a, e, t, tipo, da, a_);
        const int j = a.NumStaffe;
        s.DistPrimaStaffa(j) = scostamento;
        s.BracBloc(j) = bracci;
        s.FiBloc(j) = fi;
        s.PasBloc(j) = P;
        if (const double l = LunghezzaTaglioStaffaSG(t, bracci, s.LancStaf(j)); l > 0) s.LunghezzaStaffa(j) = l;
        AggiornaValoriSG(a, e, t, tipo, j);
    };
    if (t.LuceSbalzoSx > 0) {
        const double l = t.LuceSbalzoSx - Lps / 2 - c0;
        blocco(0, "unico", c0, t.LuceSbalzoSx - Lps / 2, r_(l), p.BracciStaffe[0]);
    }
    {
        const double q = sale ? t.AscissaGinocchioSx1 : t.AscissaGinocchioSx2;
        const double pp = sale ? t.AscissaGinocchioDx2 : t.AscissaGinocchioDx1;
        const double fine = t.LuceComplessiva - Lpd / 2;
        const double ls = q - Lps / 2, lc = pp - q, ld = fine - pp;
        const double rs = r_(ls), rd = r_(ld), nc = std::trunc(lc / P);
        if (Lps / 2 < q) blocco(1, "sinistra", Lps / 2, q, 0, p.BracciStaffe[1]);
        if (q < pp) blocco(1, "centro", q, pp, (rs + rd + lc - P * (nc - 1)) / 2 - rs, p.BracciStaffe[1]);
        if (pp < fine) blocco(1, "destra", pp, fine, rd, p.BracciStaffe[1]);
    }
    if (t.LuceSbalzoDx > 0) blocco(2, "unico", Lpd / 2, t.LuceSbalzoDx - c0, 0, p.BracciStaffe[2]);
    return "";
}

}  // namespace dunor
