#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/leggi_ferro.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

double R(double x) { return rt::round_decimal(x, 0); }  // halves away from zero

// A new row after the last bar (the distribution labels' rows kept at the table's end), the
// insertion point, the group counted, the bar built.
int CreaFerro(ArmaturaMuro& m, int& gruppo, std::string_view tipo, double x, double y, double L,
              std::string_view vista) {
    const int n = AggiungiFerro(kRigheRipartitori);
    Armature.TipoSelezione = "Long";
    ++gruppo;
    m.XCursore = x;
    m.YCursore = y;
    LeggiFerroMuro(m, tipo, L, vista);
    return n;
}

void ImponiTesto(int n, const std::string& testo) {
    const NumeroDiametro t = LeggiTestoProgetto(testo);
    Armature.Ferri.NumFerriGruppo(n) = t.numero;
    Armature.Ferri.Diametro(n) = t.diametro;
}

void ChiudiFerro(ArmaturaMuro& m, int n) {
    auto& f = Armature.Ferri;
    m.LunghezzaFerro = LunghezzaTotaleFerroMuro(n);
    f.TestoFerro(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), m.LunghezzaFerro);
}

// The two piece labels of a split stem-face bar, from its legs as they now stand.
void EtichettePezzi(int n) {
    auto& f = Armature.Ferri;
    const PezziFerro l = PezziFerroAttesa(n);
    f.EtichettaFe1(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), l.L1);
    f.EtichettaFe2(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), l.L2);
}

}  // namespace

void PredisposizioneFerriMuro(ArmaturaMuro& m) {
    auto& f = Armature.Ferri;
    const double c = m.Copriferro, B = m.LarghezzaFondazione, sp = m.SpessorePiede, st = m.SpessoreTesta;
    const double H = m.AltezzaMuro, hv = m.AltezzaFondValle, hm = m.AltezzaFondMonte, hc = m.AltezzaFondCentro;
    const double Lsp = m.LunghezzaSperone, ssi = m.SpessoreSperoneIncastro, Psp = m.PosizioneSperone;
    const double Pe = m.PendenzaEsterna, tb = std::tan(m.InclinazioneBase);
    const bool sperone = m.Sperone == 1;
    const bool presente = m.SperonePresente();

    // The distribution view's base point and the view margins.
    m.XBaseRipartizione = m.XOrigine - sp / 2;
    m.YOrigine = -(m.TopRipartizione + 30);
    m.YBaseRipartizione = m.YOrigine - 20;
    const double rF = m.ScalaVistaFondazione, rM = m.ScalaVistaMensola;
    m.MargineArmFondazione = m.LarghezzaScalaFondazione / 2 - B / 2;
    const double s = sperone ? Lsp : hm - hv;
    m.MargineArmMensola = -m.AltezzaScalaSezione / 2 - (H + hv - s + 40) / 2;

    m.NumFerriFondazione = 0;
    m.NumFerriMensola = 0;
    double x1 = 100, x2 = 120 + m.LunghezzaMensolaEs + st;
    if (Pe < 0) {
        x1 += std::fabs(Pe) * (H + hv);
        x2 += std::fabs(Pe) * (H + hv);
    }
    double yF = -37 * rF;
    const double MF = m.MargineArmFondazione, MM = m.MargineArmMensola;

    if (!m.TestoFerriFondSup.empty()) {
        const int n = CreaFerro(m, m.NumFerriFondazione, "dir_sup", MF + c, yF, B, kVistaFondazione);
        f.LancSin(n) = f.LancDes(n) = 0;
        ImponiTesto(n, m.TestoFerriFondSup);
        f.DeltaYSin(n) = -R(2.0 / 3 * (hv - 2 * c));
        if (presente && std::fabs(Psp) < 1e-9) {
            f.EstremoSin(n) = 270;
            f.DeltaYDes(n) = 0;
        } else if (presente && std::fabs(Psp - (B - ssi)) < 1e-9) {
            f.EstremoDes(n) = 0;
            f.DeltaYDes(n) = 0;
        } else {
            f.DeltaYDes(n) = -R(2.0 / 3 * ((sperone ? hv : hm) - 2 * c));
        }
        ChiudiFerro(m, n);
    }
    if (!m.TestoFerriFondInf.empty()) {
        yF -= sperone ? 2.0 / 3 * (hv - 2 * c) + hv + Lsp + 22 * rF : 4.0 / 3 * (hv - 2 * c) + 25 * rF;
        const int n = CreaFerro(m, m.NumFerriFondazione, "dir_inf", MF, yF, B, kVistaFondazione);
        ImponiTesto(n, m.TestoFerriFondInf);
        f.DeltaYSin(n) = R(2.0 / 3 * (hv - 2 * c));
        f.DeltaYDes(n) = R(2.0 / 3 * ((sperone ? hv : hm) - 2 * c));
        f.EstremoSin(n) = 90;
        f.EstremoDes(n) = 90;
        ChiudiFerro(m, n);
    }
    if (presente && m.SperoneIntermedio) {
        yF += Lsp + hv + 10 * rF;
        const int n = CreaFerro(m, m.NumFerriFondazione, "fer_den", MF + Psp, yF + (hv - 2 * c) / 4 + 6 * rF, ssi,
                                kVistaFondazione);
        f.LancSin(n) = f.LancDes(n) = 0;
        // The spur's bars are the foundation's top bars; without a top-bar text they keep the defaults.
        if (!m.TestoFerriFondSup.empty()) ImponiTesto(n, m.TestoFerriFondSup);
        ChiudiFerro(m, n);
    }

    const double g = 2.0 / 3 * (sp - 2 * c);
    const double gb = sperone ? 0 : g * tb;  // the foot legs follow the base's inclination
    if (!m.TestoFerriSin.empty()) {
        const int n = CreaFerro(m, m.NumFerriMensola, "dir_sin", x1, MM - m.PiedeFerriSin, H + hc, kVistaMensola);
        ImponiTesto(n, m.TestoFerriSin);
        f.LancSin(n) = f.LancDes(n) = 0;
        f.DeltaXDes(n) = 2.0 / 3 * (st - 2 * c);
        f.DeltaYDes(n) = 0;
        f.DeltaXSin(n) = g;
        f.DeltaYSin(n) = -gb;
        f.EstremoSin(n) = 180;
        f.EstremoDes(n) = 0;
        ChiudiFerro(m, n);
        if (m.FerriAttesa == 1) EtichettePezzi(n);
    }
    if (!m.TestoFerriPiedeDes.empty()) {
        const int n = CreaFerro(m, m.NumFerriMensola, "pie_des", x1 + 2.2 * rM * st, MM - m.PiedeFerriDes, sp,
                                kVistaMensola);
        ImponiTesto(n, m.TestoFerriPiedeDes);
        f.DeltaXDes(n) = 0;
        f.DeltaXSin(n) = -g;
        f.DeltaYSin(n) = gb;
        f.DeltaYDes(n) = -m.AncorL;
        f.EstremoSin(n) = 180;
        f.EstremoDes(n) = 270;
        f.LancSin(n) = f.LancDes(n) = 0;
        ChiudiFerro(m, n);
        if (m.FerriAttesa == 1) EtichettePezzi(n);
    }
    if (!m.TestoFerriDes.empty()) {
        const int n = CreaFerro(m, m.NumFerriMensola, "dir_des", x1 + 4 * rM * st, MM - m.PiedeFerriDes, sp,
                                kVistaMensola);
        f.EstremoSin(n) = 180;
        f.EstremoDes(n) = 0;
        f.DeltaXDes(n) = -2.0 / 3 * (st - 2 * c);
        f.DeltaXSin(n) = -g;
        f.DeltaYSin(n) = gb;
        f.DeltaYDes(n) = 0;
        ImponiTesto(n, m.TestoFerriDes);
        ChiudiFerro(m, n);
        if (m.FerriAttesa == 1) EtichettePezzi(n);
    }
    const double TH5 = m.AltezzaTestoPx * rF;
    if (m.MensolaAereaIn == 1 && m.LunghezzaMensolaAerea > 0 && !m.TestoFerriMensolaAerea.empty()) {
        const int n = CreaFerro(m, m.NumFerriMensola, "fer_aeI", x1 + 1.2 * rM * st,
                                MM + hc + H - m.PosizioneMensolaAerea - c, m.LunghezzaMensolaAerea, kVistaMensola);
        f.YEtichettaPos(n) += rM;
        ImponiTesto(n, m.TestoFerriMensolaAerea);
        ChiudiFerro(m, n);
        f.XEtichettaFi(n) = f.XVertice(n, 1) + 2 * rM;
        f.YEtichettaFi(n) = f.YVertice(n, 1) + TH5 + rM;
    }
    if (m.MensolaAereaEs == 1 && m.LunghezzaMensolaEs > 0 && !m.TestoFerriMensolaEs.empty()) {
        const int n = CreaFerro(m, m.NumFerriMensola, "fer_aeE", x2 + 1.2 * rM * st,
                                MM + hc + H - m.PosizioneMensolaEs - c, m.LunghezzaMensolaEs, kVistaMensola);
        f.YEtichettaPos(n) += rM;
        ImponiTesto(n, m.TestoFerriMensolaEs);
        ChiudiFerro(m, n);
        f.XEtichettaFi(n) = f.XVertice(n, 2) + 2 * rM;
        f.YEtichettaFi(n) = f.YVertice(n, 2) + TH5 + rM;
    }
    Armature.FerroSel = 0;
}

}  // namespace dunor
