#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "common/bars/righe_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
bool uno_di(std::string_view t, std::initializer_list<std::string_view> l) {
    return std::find(l.begin(), l.end(), t) != l.end();
}

const std::string kL000 = std::string(kMarcatoreLunghezza) + "000";

// End codes by TipoEstremi: upward for the bottom kinds, downward for the top and bent ones.
void estremi(FerriLongTab& f, int i, int opzione, bool su, double A) {
    switch (opzione) {
        case 1: f.EstremoSin(i) = 180, f.EstremoDes(i) = 0, f.DeltaXSin(i) = f.DeltaXDes(i) = A,
                f.DeltaYSin(i) = f.DeltaYDes(i) = 0; break;
        case 2: f.EstremoSin(i) = su ? 135 : 225, f.EstremoDes(i) = su ? 45 : 315,
                f.DeltaXSin(i) = f.DeltaXDes(i) = A, f.DeltaYSin(i) = f.DeltaYDes(i) = A; break;
        case 3: f.EstremoSin(i) = su ? 90 : 270, f.EstremoDes(i) = su ? 90 : 270,
                f.DeltaXSin(i) = f.DeltaXDes(i) = 0, f.DeltaYSin(i) = f.DeltaYDes(i) = A; break;
        case 4: f.EstremoSin(i) = su ? 900 : 2700, f.EstremoDes(i) = su ? 90180 : 270180,
                f.DeltaXSin(i) = f.DeltaXDes(i) = A, f.DeltaYSin(i) = f.DeltaYDes(i) = A; break;
        default: break;  // the end fields keep what they held
    }
}

std::string descrizione(std::string_view k) {
    if (k == "app_sup") return "Spezzone superiore";
    if (k == "app_inf") return "Spezzone inferiore";
    if (k == "sup_pos" || k == "sup_neg") return "Ferro superiore";
    if (k == "inf_pos" || k == "inf_neg") return "Ferro inferiore";
    if (k == "pie_pos" || k == "pie_neg") return "Piegato";
    if (k == "mol_sin") return "Molla sbalzo sinistro";
    if (k == "mol_des") return "Molla sbalzo destro";
    if (k == "dir_par") return "Ferro di parete";
    return "";
}

bool sinistra(std::string_view zona) { return zona == "C0" || zona == "A1"; }

void blocco(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, const std::string& k, double inizio,
            double fine) {
    auto& s = a.Staffe;
    const int j = a.NumStaffe;
    const double D = t.DistanzaArmature, c = t.Copriferro, dl = t.DislivelloPianerottoli, al = t.AngoloRampa;
    const int T = e.TrattoCorrente;
    const double Yb = t.YOrigineArm - t.MargineDis;
    // The top face: the lower landing's for the left zone and the flight, the other's for the right.
    const bool lato_sx = k == "sinistra" || k == "centro" || T == 0 || (k == "unico" && T == 1);
    double yb;
    if (dl >= 0) yb = lato_sx ? Yb - dl : Yb;
    else yb = lato_sx ? Yb : Yb + dl;
    const double y0 = yb - c;

    s.FontStafNome(j) = "Arial", s.FontStafDim(j) = 8;
    s.FontPosNomeBlocco(j) = "Arial", s.FontPosDimBlocco(j) = 7;
    s.FontFiNomeBlocco(j) = "Arial", s.FontFiDimBlocco(j) = 8;
    s.FontQuoNomeBlocco(j) = "Arial", s.FontQuoDimBlocco(j) = 7;
    s.FontStafColore(j) = s.FontPosColoreBlocco(j) = s.FontFiColoreBlocco(j) = s.FontQuoColoreBlocco(j) = 0;
    s.FontStafGrassetto(j) = s.FontPosGrassettoBlocco(j) = s.FontFiGrassettoBlocco(j) = s.FontQuoGrassettoBlocco(j) =
        false;
    s.FontStafCorsivo(j) = s.FontPosCorsivoBlocco(j) = s.FontFiCorsivoBlocco(j) = s.FontQuoCorsivoBlocco(j) = false;
    s.FontStafSottolineato(j) = s.FontPosSottolineatoBlocco(j) = s.FontFiSottolineatoBlocco(j) =
        s.FontQuoSottolineatoBlocco(j) = false;
    s.TipoBlocco(j) = k;
    s.NumPosizioneBlocco(j) = j;
    s.NumVerticiBlocco(j) = 4;
    s.ColoreStaffe(j) = 4;          // the stirrups' colour
    s.SpessoreStaffe(j) = 2;        // their width
    s.ColoreContornoBlocco(j) = 8;  // the outline's
    s.FiBloc(j) = t.FiMinStaf;
    s.BracBloc(j) = 2;
    s.AltezzaBlocco(j) = D;
    s.LancStaf(j) = t.AncStaf;
    s.ChiusuraStaf(j) = 135;
    s.PasBloc(j) = k == "centro" ? 20 : 15;
    s.MostraPosStaf(j) = 0;
    s.MostraNumSt(j) = s.MostraLstaf(j) = s.MostraQuoteStaf(j) = 1;

    auto V = [&](int v, double x, double y) { s.XVerticeBlocco(j, v) = x, s.YVerticeBlocco(j, v) = y; };
    if (k == "centro") {
        const double nx = std::sin(al), ny = -std::cos(al);
        const double O1 = t.OrigineArm[1];
        if (dl >= 0) {
            const double tlx = O1 + inizio, tly = y0, brx = O1 + fine, bry = y0 - D + dl;
            V(1, tlx, tly), V(4, brx, bry), V(3, tlx + D * nx, tly + D * ny), V(2, brx - D * nx, bry - D * ny);
        } else {
            const double blx = O1 + inizio, bly = y0 - D, trx = O1 + fine, try_ = y0 + dl;
            V(3, blx, bly), V(2, trx, try_), V(1, blx - D * nx, bly - D * ny), V(4, trx + D * nx, try_ + D * ny);
        }
        s.Lbloc(j) = fine - inizio;
    } else {
        const double O = t.OrigineArm[u(std::clamp(T, 0, 2))];
        V(1, O + inizio, y0), V(2, O + fine, y0), V(3, O + inizio, y0 - D), V(4, O + fine, y0 - D);
        s.Lbloc(j) = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    }
    EtichetteBloccoSG(s, j, t, false);
    // The count as the editor keeps it: along the flight for "centro", from construction on.
    AggiornaValoriSG(a, e, t, k, j);
    a.TipoSelezione = "Staf";
    a.StaffaSel = j;
}

}  // namespace

void GinocchiSG(TelaioArmaturaSG& t) {
    const double c = t.Copriferro, H = t.AltezzaTrave, dl = t.DislivelloPianerottoli;
    if (dl == 0) t.AngoloRampa = 1e-6;
    else if (t.LuceRampa == 0) t.AngoloRampa = sgn(dl) * std::numbers::pi / 2;
    else t.AngoloRampa = std::atan(dl / t.LuceRampa);
    const double m = std::tan(t.AngoloRampa / 2);
    const double L = t.LuceComplessiva;
    t.DistanzaArmature = H - 2 * c;
    t.AscissaGinocchioSx1 = t.LucePianerottoloSx + c * m;
    t.AscissaGinocchioDx1 = (L - t.LucePianerottoloDx) + c * m;
    t.AscissaGinocchioSx2 = t.LucePianerottoloSx + (H - c) * m;
    t.AscissaGinocchioDx2 = (L - t.LucePianerottoloDx) + (H - c) * m;
}

void TelaioPicArm6SG(TelaioArmaturaSG& t) {
    const double ls = t.LuceSbalzoSx, ld = t.LuceSbalzoDx, lt = t.LuceComplessiva;
    t.LarghezzaScala = lt + ls + ld + 170;
    const double w = t.LarghezzaPx > 0 ? t.LarghezzaPx : kLarghezzaPicArm6SG;
    const double h = t.AltezzaPx > 0 ? t.AltezzaPx : kAltezzaPicArm6SG;
    t.AltezzaScala = t.LarghezzaScala * h / w;
    t.ScalaDisegnoArm = static_cast<float>(t.LarghezzaScala / w);
    t.XOrigine = t.LarghezzaScala / 2;
    double x1 = ls + t.XOrigine - (ls + lt + ld) / 2;
    const double resto = std::fmod(std::nearbyint(x1), 10.0);  // Mod on the value rounded, halves to even
    if (resto > 0) x1 -= resto;
    t.OrigineArm[0] = x1 - ls;
    t.OrigineArm[1] = t.OrigineArm[0] + t.LuceTratti[0];
    t.OrigineArm[2] = t.OrigineArm[1] + t.LuceTratti[1];
    t.YOrigine = t.YOrigineArm = -60 * t.ScalaDisegnoArm;
}

void DimensionaEditorSG(EditorSG& e, int capacita_ferri) {
    e.ZonaFerro.assign(u(std::max(capacita_ferri, 0) + 1), "");
    e.CodiceFerro.assign(u(std::max(capacita_ferri, 0) + 1), "");
}

std::string ZonaFerroSG(const TelaioArmaturaSG& t, double x) {
    const double O0 = t.OrigineArm[0], O1 = t.OrigineArm[1], O2 = t.OrigineArm[2];
    if (O0 <= x && x <= O1 - t.LarghezzaPilastroSx / 2) return "C0";
    if (O1 - t.LarghezzaPilastroSx / 2 <= x && x <= O1 + t.LucePianerottoloSx) return "A1";
    if (O2 - t.LucePianerottoloDx <= x && x <= O2 + t.LarghezzaPilastroDx / 2) return "A2";
    if (O2 + t.LarghezzaPilastroDx / 2 <= x && x <= O2 + t.LuceSbalzoDx) return "C2";
    if (O1 + t.LucePianerottoloSx <= x && x <= O2 - t.LucePianerottoloDx) return "C1";
    return "";
}

bool TipoFerroSG(std::string_view k) {
    return uno_di(k, {"app_sup", "app_inf", "sup_pos", "sup_neg", "inf_pos", "inf_neg", "pie_pos", "pie_neg",
                      "mol_sin", "mol_des", "dir_par"});
}
bool TipoBloccoSG(std::string_view k) { return uno_di(k, {"sinistra", "centro", "destra", "unico"}); }

int VerticiTipoSG(std::string_view k) {
    if (uno_di(k, {"app_sup", "app_inf", "dir_par"})) return 2;
    if (uno_di(k, {"sup_pos", "sup_neg", "inf_pos", "inf_neg"})) return 3;
    if (uno_di(k, {"pie_pos", "pie_neg", "mol_sin", "mol_des"})) return 4;
    return 0;
}

int NumeroStaffeSG(const StaffeTab& s, int j, const TelaioArmaturaSG& t) {
    const double p = s.PasBloc(j);
    if (!(p > 0)) return 0;
    double l = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    if (rt::trim(s.TipoBlocco(j).str()) == "centro") l /= std::cos(t.AngoloRampa);
    return static_cast<int>(std::trunc(l / p)) + 1;
}

double LunghezzaSviluppataSG(const FerriLongTab& f, int i) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    double poli = 0;
    const int n = std::min(f.NumVertici(i), f.VerticiMax());
    if (k == "dir_par") {
        if (n >= 2) poli = std::hypot(f.XVertice(i, 2) - f.XVertice(i, 1), f.YVertice(i, 2) - f.YVertice(i, 1));
        return poli + f.LancSin(i) + f.LancDes(i) + f.DeltaYSin(i) + f.DeltaYDes(i);
    }
    for (int v = 1; v < n; ++v)
        poli += std::hypot(f.XVertice(i, v + 1) - f.XVertice(i, v), f.YVertice(i, v + 1) - f.YVertice(i, v));
    return poli + f.LancSin(i) + f.LancDes(i) + EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
           EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
}

void AggiornaValoriSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, std::string_view tipo, int i) {
    const std::string k = rt::trim(tipo);
    if (TipoBloccoSG(k)) {
        auto& s = a.Staffe;
        const int n = NumeroStaffeSG(s, i, t);
        s.TestoBlocco(i) = TestoNumero(n) + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(i)) + "/" +
                           TestoNumero(s.PasBloc(i)) + "\"";
        return;
    }
    if (!TipoFerroSG(k)) return;
    auto& f = a.Ferri;
    const int n = std::min(f.NumVertici(i), f.VerticiMax());
    double poli = 0;
    if (k == "dir_par") {
        if (n >= 2) poli = std::hypot(f.XVertice(i, 2) - f.XVertice(i, 1), f.YVertice(i, 2) - f.YVertice(i, 1));
    } else {
        for (int v = 1; v < n; ++v)
            poli += std::hypot(f.XVertice(i, v + 1) - f.XVertice(i, v), f.YVertice(i, v + 1) - f.YVertice(i, v));
    }
    f.LunghezzaFerro(i) = poli;
    e.LunghezzaFerro = LunghezzaSviluppataSG(f, i);
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), e.LunghezzaFerro, k == "dir_par");
}

void EtichetteFerroSG(FerriLongTab& f, int i, const TelaioArmaturaSG& t, bool sulla_rampa) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const int n = std::min(f.NumVertici(i), f.VerticiMax());
    if (!TipoFerroSG(k) || n < VerticiTipoSG(k)) return;
    const double TH0 = t.TH(), al = t.AngoloRampa;
    const auto x = [&](int v) { return f.XVertice(i, v); };
    const auto y = [&](int v) { return f.YVertice(i, v); };
    const auto posizione = [&](double px, double py) { f.XEtichettaPos(i) = px, f.YEtichettaPos(i) = py; };
    const auto ferro = [&](double fx, double fy) { f.XEtichettaFi(i) = fx, f.YEtichettaFi(i) = fy; };
    if (k == "app_sup" || k == "app_inf") {
        posizione(x(1) + 5, y(1) + 0.8 * TH0);
        ferro(x(1) + (x(2) - x(1)) / 2 - t.TW("2f10" + kL000) / 2, y(1) + 1.2 * TH0);
    } else if (k == "inf_pos" || k == "sup_neg") {
        posizione(x(1) + 5, y(1) + 0.8 * TH0);
        ferro(x(2) - t.TW("  2f10   " + kL000), y(2) + 1.2 * TH0);
    } else if (k == "sup_pos" || k == "inf_neg") {
        posizione(x(3) - 1.1 * t.TW("Pos.0"), y(3));
        ferro(x(2) + 2, y(2) + 1.2 * TH0);
    } else if (k == "pie_pos" || k == "pie_neg") {
        posizione(x(1) + 5, y(1) + 0.8 * TH0);
        if (t.DislivelloPianerottoli > 0) ferro(x(2) - t.TW(" 2f10   " + kL000), y(2) + 1.2 * TH0);
        else ferro(x(3) + 2, y(3) + 1.2 * TH0);
    } else if (k == "mol_sin" || k == "mol_des") {
        posizione(k == "mol_sin" ? x(2) + 5 : x(2) - 1.1 * t.TW("Pos.0"), y(1) + 0.8 * TH0);
        ferro(x(1) + (x(2) - x(1)) / 2 - t.TW("2f10" + kL000) / 2, y(1) + TH0);
    } else {  // "dir_par"
        if (sulla_rampa)
            posizione(x(1) + 12 * std::cos(al) - 0.8 * TH0 * std::sin(al),
                      y(1) + 12 * std::sin(al) + 0.8 * TH0 * std::cos(al));
        else
            posizione(x(1) + 12 * std::cos(al), y(1) + 0.8 * TH0);
        ferro(x(1) + (x(2) - x(1)) / 2 - t.TW("2+2f10" + kL000) / 2, (y(1) + y(2)) / 2 + 1.2 * TH0);
        if (x(1) + t.TW("Pos.0") >= f.XEtichettaFi(i)) f.YEtichettaFi(i) += 20;
    }
}

void EtichetteBloccoSG(StaffeTab& s, int j, const TelaioArmaturaSG& t, bool lato_spostato) {
    const std::string k = rt::trim(s.TipoBlocco(j).str());
    const double ta = std::tan(t.AngoloRampa);
    const double w = t.TW("00 f8/00\"");
    s.XEtichettaBlocco(j) = (s.XVerticeBlocco(j, 3) + s.XVerticeBlocco(j, 4)) / 2 - w / 2;
    s.YEtichettaBlocco(j) =
        t.Copriferro + (s.YVerticeBlocco(j, 3) + s.YVerticeBlocco(j, 4)) / 2 - 3 * t.ScalaDisegnoArm;
    if (k == "centro") s.YEtichettaBlocco(j) -= w / 2 * std::fabs(ta);
    s.XEtichettaPosBlocco(j) = s.XVerticeBlocco(j, 1);
    s.YEtichettaPosBlocco(j) = s.YVerticeBlocco(j, 1) + t.TH();
    if (lato_spostato && k == "centro" && t.DislivelloPianerottoli > 0) s.YEtichettaPosBlocco(j) -= t.TW("Pos.0") * ta;
}

void LeggiFerroSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, std::string_view tipo,
                  std::optional<double> inizio, std::optional<double> fine) {
    const std::string k = rt::trim(tipo);
    const double X = e.XCursore, Y = e.YCursore;
    if (const std::string z = ZonaFerroSG(t, X); !z.empty()) {
        if (e.ZonaFerro.empty()) e.ZonaFerro.assign(1, "");
        e.ZonaFerro[0] = z;
    }
    const std::string zona = e.ZonaFerro.empty() ? "" : e.ZonaFerro[0];
    if (TipoBloccoSG(k)) {
        const int T = std::clamp(e.TrattoCorrente, 0, 2);
        blocco(a, e, t, k, inizio.value_or(0), fine.value_or(t.LuceTratti[u(T)]));
        return;
    }

    auto& f = a.Ferri;
    const int i = a.NumFerri;
    f.NumPosizione(i) = i;
    EtichetteInizialiFerro(f, i);
    f.MostraPos(i) = f.MostraIndicatore(i) = f.MostraNumFe(i) = f.MostraLtot(i) = f.MostraQuote(i) = 1;
    a.TipoSelezione = "Long";
    a.FerroSel = i;
    if (!TipoFerroSG(k)) return;
    if (u(i) < e.ZonaFerro.size()) e.ZonaFerro[u(i)] = zona;
    if (u(i) < e.CodiceFerro.size()) e.CodiceFerro[u(i)] = "";

    const double al = t.AngoloRampa, D = t.DistanzaArmature, c = t.Copriferro, dl = t.DislivelloPianerottoli;
    const double A = t.AncorL, O1 = t.OrigineArm[1], Lsx = t.LimiteSx(), Ldx = t.LimiteDx();
    const double Sx1 = O1 + t.AscissaGinocchioSx1, Sx2 = O1 + t.AscissaGinocchioSx2;
    const double Dx1 = O1 + t.AscissaGinocchioDx1, Dx2 = O1 + t.AscissaGinocchioDx2;
    f.DescrizioneFerro(i) = descrizione(k);
    if (k != "dir_par") {
        f.TipoFerro(i) = k;
        f.SpessoreLinea(i) = 2;
        f.ColoreFerro(i) = 0;
        f.NumFerriGruppo(i) = 2;
        f.Diametro(i) = t.FiMinPrinc;
        f.StatoFerro(i) = 1;
        f.LancSin(i) = f.LancDes(i) = 0;
    }

    if (k == "app_sup" || k == "app_inf") {
        const bool sup = k == "app_sup";
        // A drop on the flight takes the nearer support (the palette refuses it there).
        const bool sx = sinistra(zona) || (zona == "C1" && X <= O1 + t.LuceComplessiva / 2) ||
                        (zona.empty() && X <= O1 + t.LuceComplessiva / 2);
        double x1, x2;
        if (sx) {
            x1 = Lsx;
            x2 = sup ? Sx1 + (al > 0 ? D / std::sin(al) : 0) : Sx2 - (al < 0 ? D / std::sin(al) : 0);
        } else {
            x1 = sup ? Dx1 + (al < 0 ? D / std::sin(al) : 0) : Dx2 - (al > 0 ? D / std::sin(al) : 0);
            x2 = Ldx;
        }
        VerticiFerro(f, i, {{x1, Y}, {x2, Y}});
        estremi(f, i, t.TipoEstremi, !sup, A);
        if (sx) {
            if ((!sup && dl < 0) || (sup && dl > 0)) {
                f.EstremoDes(i) = sup ? 315 : 45;
                f.DeltaXDes(i) = -A * std::cos(al);
                f.DeltaYDes(i) = sgn(dl) * A * std::sin(al);
            }
        } else if ((!sup && dl > 0) || (sup && dl < 0)) {
            f.EstremoSin(i) = sup ? 225 : 135;
            f.DeltaXSin(i) = -A * std::cos(al);
            f.DeltaYSin(i) = sgn(dl) * A * std::sin(al);
        }
    } else if (k == "inf_pos" || k == "sup_neg" || k == "sup_pos" || k == "inf_neg") {
        const double ta = std::tan(al);
        double x1, y1, x2, y2, x3, y3;
        if (k == "inf_pos") x1 = Lsx, y1 = Y, x2 = Sx2, y2 = Y, x3 = Dx2 + D / ta, y3 = Y + dl + D;
        else if (k == "sup_neg") x1 = Lsx, y1 = Y, x2 = Sx1, y2 = Y, x3 = Dx1 - D / ta, y3 = Y + dl - D;
        else if (k == "sup_pos") x1 = Sx1 - D / ta, y1 = Y - dl - D, x2 = Dx1, y2 = Y, x3 = Ldx, y3 = Y;
        else x1 = Sx2 + D / ta, y1 = Y - dl + D, x2 = Dx2, y2 = Y, x3 = Ldx, y3 = Y;
        const bool fine_sul_volo = k == "inf_pos" || k == "sup_neg";
        if (fine_sul_volo && x3 > Ldx) y3 += ta * (Ldx - x3), x3 = Ldx;
        if (!fine_sul_volo && x1 < Lsx) y1 += ta * (Lsx - x1), x1 = Lsx;
        VerticiFerro(f, i, {{x1, y1}, {x2, y2}, {x3, y3}});
        estremi(f, i, t.TipoEstremi, k.starts_with("inf"), A);
        if (k == "sup_pos" || k == "inf_neg") {
            f.EstremoSin(i) = k == "sup_pos" ? 2700 : 900;
            f.DeltaXSin(i) = A;
            f.DeltaYSin(i) = 0;
        } else {
            f.EstremoDes(i) = k == "inf_pos" ? 90180 : 270180;
            f.DeltaXDes(i) = A;
            f.DeltaYDes(i) = 0;
        }
    } else if (k == "pie_pos" || k == "pie_neg") {
        const double ta = std::tan(al), sa = std::sin(al);
        double x1 = Lsx, y1 = Y, x2 = Sx1 + D / sa, y2 = Y, x3 = Dx1 + D / sa, y3 = Y + dl, x4 = Ldx, y4 = Y + dl;
        if (k == "pie_pos" && x3 > Ldx) {
            y3 += ta * (Ldx - x3), x3 = Ldx;
            if (y4 > y3) y4 = y3;
        }
        if (k == "pie_neg" && x2 < Lsx) {
            y2 += ta * (Lsx - x2), x2 = Lsx;
            x1 = x2, y1 = y2;
        }
        VerticiFerro(f, i, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
        estremi(f, i, t.TipoEstremi, false, A);
    } else if (k == "mol_sin" || k == "mol_des") {
        const bool s = k == "mol_sin";
        const double x1 = s ? O1 + t.LucePianerottoloSx : t.OrigineArm[2] - t.LucePianerottoloDx;
        const double x2 = s ? Lsx : Ldx;
        const double x4 = s ? Sx2 : Dx2;
        VerticiFerro(f, i, {{x1, Y}, {x2, Y}, {x2, Y - D}, {x4, Y - D}});
        if (t.TipoEstremi >= 1 && t.TipoEstremi <= 4) {
            f.EstremoDes(i) = 0, f.DeltaXDes(i) = 0, f.DeltaYDes(i) = 0;
            f.DeltaXSin(i) = A;
            static constexpr double kSin[] = {180, 225, 270, 2700};
            f.EstremoSin(i) = kSin[t.TipoEstremi - 1];
            f.DeltaYSin(i) = t.TipoEstremi == 1 ? 0 : A;
        }
    } else {  // "dir_par"
        f.TipoFerro(i) = "dir_par";
        f.SpessoreLinea(i) = 2;
        f.ColoreFerro(i) = 2;
        f.NumFerriGruppo(i) = 1;
        f.Diametro(i) = t.FiMinPar;
        const double ta = std::tan(al), m = std::tan(al / 2), h = D / 2;
        double x1, y1 = Y, x2, y2 = Y;
        if (zona == "C1") {
            if (al > 0) x1 = Sx2 - h * m - h / ta, x2 = Dx1 + h * m + h / ta, y2 = Y + D + dl;
            else x1 = Sx1 + h * m + h / ta, x2 = Dx2 - h * m - h / ta, y2 = Y - D + dl;
        } else if (zona == "A2" || zona == "C2") {
            x1 = al > 0 ? Dx1 - h / ta : Dx2 + h / ta;
            x2 = t.OrigineArm[2] + t.LuceTratti[2] - c;
        } else {  // C0, A1 (and a pointer off the beam)
            x1 = t.OrigineArm[0] + c;
            x2 = al > 0 ? Sx2 + h / ta : Sx1 - h / ta;
        }
        VerticiFerro(f, i, {{x1, y1}, {x2, y2}});
        f.StatoFerro(i) = 1;
        f.DeltaXSin(i) = f.DeltaYSin(i) = f.DeltaXDes(i) = f.DeltaYDes(i) = A;
        f.LancSin(i) = f.LancDes(i) = 0;
        if (x1 < t.OrigineArm[0] + c) f.LancSin(i) = x1 - (t.OrigineArm[0] + c);
        f.EstremoSin(i) = 225;
        f.EstremoDes(i) = 45;
    }
    EtichetteFerroSG(f, i, t, zona == "C1");
    AggiornaValoriSG(a, e, t, k, i);
}

std::string DifettoRecordSG(const StatoArmature& a, const TelaioArmaturaSG& t, std::string_view tabella, int i) {
    const auto finito = [](double v) { return std::isfinite(v); };
    if (tabella == "Staf") {
        const auto& s = a.Staffe;
        if (i < 1 || i > std::min(a.NumStaffe, s.Capacita())) return "blocco fuori tabella";
        const std::string k = rt::trim(s.TipoBlocco(i).str());
        if (!TipoBloccoSG(k)) return "tipo di blocco sconosciuto \"" + k + "\"";
        for (int v = 1; v <= 4; ++v)
            if (!finito(s.XVerticeBlocco(i, v)) || !finito(s.YVerticeBlocco(i, v))) return "vertice non numerico";
        const double p = s.PasBloc(i);
        if (!(p > 0) || !finito(p)) return "passo staffe non positivo";
        double l = std::fabs(s.XVerticeBlocco(i, 2) - s.XVerticeBlocco(i, 1));
        if (k == "centro") {
            if (!(std::cos(t.AngoloRampa) > 1e-9)) return "rampa verticale";
            l /= std::cos(t.AngoloRampa);
        }
        if (l / p > 5000) return "passo staffe troppo piccolo";
        return "";
    }
    const auto& f = a.Ferri;
    if (i < 1 || i > std::min(a.NumFerri, f.Capacita())) return "ferro fuori tabella";
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const int serve = VerticiTipoSG(k);
    if (serve == 0) return "tipo di ferro sconosciuto \"" + k + "\"";
    const int n = f.NumVertici(i);
    if (n < std::max(2, serve) || n > f.VerticiMax()) return "vertici insufficienti";
    for (int v = 1; v <= n; ++v)
        if (!finito(f.XVertice(i, v)) || !finito(f.YVertice(i, v))) return "vertice non numerico";
    for (double v : {f.LancSin(i), f.LancDes(i), f.DeltaXSin(i), f.DeltaYSin(i), f.DeltaXDes(i), f.DeltaYDes(i)})
        if (!finito(v)) return "ancoraggio non numerico";
    return "";
}

}  // namespace dunor
