#include "modules/retaining_wall/reinforcement/sagome.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bars/editor_mouse.h"
#include "modules/retaining_wall/reinforcement/leggi_ferro.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

double R(double x) { return rt::round_decimal(x, 0); }

int DiametroFondSup(const ArmaturaMuro& m) {
    const int d = LeggiTestoProgetto(m.TestoFerriFondSup).diametro;
    return d > 0 ? d : m.FiMinPrinc;
}

// The label of the bar closed as the shape leaves it: polyline, extensions, both legs as vectors.
void ChiudiFerro(ArmaturaMuro& m, int n) {
    auto& f = Armature.Ferri;
    f.LunghezzaFerro(n) = PoligonaleFerroMuro(n);
    m.LunghezzaFerro = LunghezzaTotaleFerroMuro(n);
    f.TestoFerro(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), m.LunghezzaFerro);
    const std::string t = rt::trim(f.TipoFerro(n).str());
    if (m.FerriAttesa == 1 && (t == "dir_sin" || t == "dir_des" || t == "pie_des") && f.NumVertici(n) >= 3) {
        const PezziFerro l = PezziFerroAttesa(n);
        f.EtichettaFe1(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), l.L1);
        f.EtichettaFe2(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), l.L2);
    }
}

}  // namespace

int PulsanteSagoma(int toolbar, double x, double y) {
    if (toolbar == 1) {
        if (y >= 0 && y <= 735) return 1;
        if (y > 735 && y <= 1470) return 2;
        return 0;
    }
    if (x < 0) return 0;
    if (x <= 990) return 1;
    if (x <= 1980) return 2;
    if (x <= 3060) return 3;
    if (x <= 3780) return 4;
    return 0;
}

EsitoSagoma InserisciSagomaMuro(ArmaturaMuro& m, int& nf, std::string_view sagoma, bool fondazione, double X, double Y,
                                double y_figura, int max_ferri) {
    const double c = m.Copriferro, H = m.AltezzaMuro, hv = m.AltezzaFondValle, hc = m.AltezzaFondCentro;
    const double hm = m.AltezzaFondMonte, B = m.LarghezzaFondazione, sp = m.SpessorePiede, st = m.SpessoreTesta;
    const double M = m.MargineArmMensola, MF = m.MargineArmFondazione;
    std::string tipo;
    double x0 = X, y0 = Y, L = 0;
    if (!fondazione) {
        if (Y < M || Y > M + hv + H) return {};
        if (sagoma == "dir_sin") {
            tipo = "dir_sin", y0 = M - m.PiedeFerriSin, L = H + hc;
        } else if (sagoma == "dir_des" || sagoma == "pie_des") {
            tipo = std::string(sagoma), y0 = M - m.PiedeFerriDes, L = sp;
        } else if (sagoma == "DEN_MEN") {
            const bool interna = m.MensolaAereaIn == 1 && m.LunghezzaMensolaAerea > 0;
            const bool esterna = m.MensolaAereaEs == 1 && m.LunghezzaMensolaEs > 0;
            if (!interna && !esterna) return {};
            bool prendi_esterna = esterna;
            if (interna && esterna) {
                const bool esterna_alta = m.PosizioneMensolaEs <= m.PosizioneMensolaAerea;
                const double mezzo = M + hc + H - (m.PosizioneMensolaEs + m.PosizioneMensolaAerea) / 2;
                const bool sopra = y_figura <= -mezzo;
                prendi_esterna = sopra == esterna_alta;
            }
            if (prendi_esterna) tipo = "fer_aeE", y0 = M + hc + H - m.PosizioneMensolaEs - c, L = m.LunghezzaMensolaEs;
            else tipo = "fer_aeI", y0 = M + hc + H - m.PosizioneMensolaAerea - c, L = m.LunghezzaMensolaAerea;
        } else {
            return {};
        }
    } else {
        if (X <= MF || X >= MF + B) return {};
        if (sagoma == "dir_sup") tipo = "dir_sup", x0 = MF + c, L = B;
        else if (sagoma == "dir_inf") tipo = "dir_inf", x0 = MF, L = B;
        else if (sagoma == "DEN_MEN" && m.Sperone == 1 && m.LunghezzaSperone > 0)
            tipo = "fer_den", x0 = MF + m.PosizioneSperone, L = m.SpessoreSperoneIncastro;
        else return {};
    }
    auto& a = Armature;
    auto& f = a.Ferri;
    if (a.NumFerri + 1 > std::min(max_ferri, f.Capacita() - kRigheRipartitori))
        return {0, std::string(kFerriEsauriti)};
    const int n = AggiungiFerro(kRigheRipartitori);
    m.XCursore = x0;
    m.YCursore = y0;
    LeggiFerroMuro(m, tipo, L, fondazione ? kVistaFondazione : kVistaMensola);
    if (fondazione) ++nf;

    const double tb = std::tan(m.InclinazioneBase);
    const double dy_piede = m.Sperone == 1 ? 0 : 2.0 / 3 * (sp - 2 * c) * tb;
    const double rM = m.ScalaVistaMensola, TH = m.AltezzaTestoPx * m.ScalaVistaFondazione;
    if (tipo == "dir_sin") {
        f.LancSin(n) = f.LancDes(n) = 0;
        f.DeltaXDes(n) = 2.0 / 3 * (st - 2 * c);
        f.DeltaXSin(n) = 2.0 / 3 * (sp - 2 * c);
        f.DeltaYSin(n) = -dy_piede;
        f.EstremoSin(n) = 180;
        f.EstremoDes(n) = 0;
    } else if (tipo == "dir_des") {
        f.DeltaXDes(n) = -2.0 / 3 * (st - 2 * c);
        f.DeltaXSin(n) = -2.0 / 3 * (sp - 2 * c);
        f.DeltaYSin(n) = dy_piede;
        f.DeltaYDes(n) = 0;
    } else if (tipo == "pie_des") {
        f.DeltaXDes(n) = 0;
        f.DeltaXSin(n) = -2.0 / 3 * (sp - 2 * c);
        f.DeltaYSin(n) = dy_piede;
        f.DeltaYDes(n) = -m.AncorL;
        f.EstremoSin(n) = 180;
        f.EstremoDes(n) = 270;
        f.LancSin(n) = f.LancDes(n) = 0;
    } else if (tipo == "fer_aeI" || tipo == "fer_aeE") {
        f.LancSin(n) = f.LancDes(n) = 0;
        f.YEtichettaPos(n) += rM;
        const int k = tipo == "fer_aeI" ? 1 : 2;
        f.XEtichettaFi(n) = f.XVertice(n, k) + 2 * rM;
        f.YEtichettaFi(n) = f.YVertice(n, k) + TH + rM;
    } else if (tipo == "dir_sup") {
        const bool sperone = m.SperonePresente();
        f.DeltaYSin(n) = -R(2.0 / 3 * (hv - 2 * c));
        if (sperone && m.PosizioneSperone == 0) {
            f.EstremoSin(n) = 270;
            f.DeltaYDes(n) = 0;
        } else if (sperone && m.PosizioneSperone == B - m.SpessoreSperoneIncastro) {
            f.EstremoDes(n) = 0;
            f.DeltaYDes(n) = 0;
        } else {
            f.DeltaYDes(n) = -R(2.0 / 3 * ((m.Sperone == 0 ? hm : hv) - 2 * c));
        }
        f.Diametro(n) = DiametroFondSup(m);
    } else if (tipo == "dir_inf") {
        f.DeltaYDes(n) = R(2.0 / 3 * ((m.Sperone == 1 ? hv : hm) - 2 * c));
        f.DeltaYSin(n) = R(2.0 / 3 * (hv - 2 * c));
        f.EstremoSin(n) = 90;
        f.EstremoDes(n) = 90;
    } else if (tipo == "fer_den") {
        f.LancSin(n) = f.LancDes(n) = 0;
        f.EstremoSin(n) = 180;
        f.EstremoDes(n) = 270;
        f.Diametro(n) = DiametroFondSup(m);
    }
    ChiudiFerro(m, n);
    a.TipoSelezione = "Long";
    a.FerroSel = n;
    return {n, {}};
}

void AggiornaPosizioniMuro(StatoArmature& a, int F) {
    const int N = a.NumFerri;
    if (F >= 1 && F < N) {
        const FerriLongTab copia = a.Ferri;
        a.Ferri.CopiaRigaDa(copia, N, F);
        for (int j = F + 1; j <= N; ++j) a.Ferri.CopiaRigaDa(copia, j - 1, j);
        for (int j = F; j <= N; ++j) a.Ferri.NumPosizione(j) = j;
    }
    a.FerroSel = 0;
}

}  // namespace dunor
