#include "common/plinto/reinforcement/plinto_ferri.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "common/plinto/analysis/plinto_sagome.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;

// The half-angle factor of the cover at a sloped face: tan((π/2 − a)/2).
double FattoreT(double a) { return std::tan((kPi / 2 - a) / 2); }

// Count at the head of a design text and the diameter after its sign ("10ø16", "2 staffe ø16").
void LeggiTesto(std::string_view testo, int& numero, int& diametro) {
    const std::string s(testo);
    numero = std::atoi(s.c_str());
    const auto k = s.find(rt::kDiameterSign);
    diametro = k == std::string::npos ? 0 : std::atoi(s.c_str() + k + rt::kDiameterSign.size());
}

double AltezzaT(const MisuraTestoPlinto& m, std::string_view t) { return m.Altezza ? m.Altezza(t) : 0; }
double LarghezzaT(const MisuraTestoPlinto& m, std::string_view t) {
    return m.Larghezza ? m.Larghezza(t) : 0;
}

// The sample whose length places a count label: "2f10", "   L=" and the length.
std::string CampioneEtichetta(double lunghezza) {
    return "2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(lunghezza, "0");
}
double NumCaratteri(double lunghezza) {
    return static_cast<double>(rt::len(CampioneEtichetta(lunghezza)));
}

// Polyline, anchorages and both end legs as straight strokes.
double LunghezzaCostruzione(const FerriLongTab& f, int i) {
    return f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
           std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
}

double Poligonale(const FerriLongTab& f, int i) {
    double l = 0;
    for (int v = 2; v <= f.NumVertici(i); ++v)
        l += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
    return l;
}

void Estremi(FerriLongTab& f, int i, double es, double ed, double dxs, double dxd, double dys, double dyd) {
    f.EstremoSin(i) = es;
    f.EstremoDes(i) = ed;
    f.DeltaXSin(i) = dxs;
    f.DeltaXDes(i) = dxd;
    f.DeltaYSin(i) = dys;
    f.DeltaYDes(i) = dyd;
}

// The hooks of a shape the sheet draws, each U long, turned as the end style turns them: style 2
// slants them (a hoop's as its own ends slant), style 4 bends each twice, its two figures adding
// up to U; any other style turns them down.
void UnciniPlinto(FerriLongTab& f, int i, int stile, double U, bool staffa) {
    f.LancSin(i) = f.LancDes(i) = 0;
    if (stile == 2) {
        const double d = U / std::numbers::sqrt2;
        if (staffa) Estremi(f, i, 135, 45, -d, d, -d, -d);
        else Estremi(f, i, 225, 315, -d, d, -d, -d);
    } else if (stile == 4) {
        const double v = std::ceil(U / 2), o = U - v;
        Estremi(f, i, 2700, 270180, o, o, v, v);
    } else {
        Estremi(f, i, 270, 270, 0, 0, -U, -U);
    }
}

// The editor writes each segment's length from its vertices to the whole number, halves away
// from zero; the schedule writes the same legs halves to even. Where the two would read a segment
// of record i differently (a length at a half, or a rounding error away from one), the
// segment's far end moves along it by a millionth of a centimetre towards the schedule's figure
// `cifre[k]`: no view shows it, and the figures beside the bar add up to the schedule's length.
void AccordaCifre(FerriLongTab& f, int i, const std::vector<double>& cifre) {
    const int n = std::min(f.NumVertici(i), static_cast<int>(cifre.size()) + 1);
    for (int v = 2; v <= n; ++v) {
        const double dx = f.XVertice(i, v) - f.XVertice(i, v - 1), dy = f.YVertice(i, v) - f.YVertice(i, v - 1);
        const double l = std::hypot(dx, dy), cifra = cifre[static_cast<std::size_t>(v - 2)];
        if (!(l > 0) || std::stod(rt::format_number(l, "0")) == cifra) continue;
        const double k = (cifra < l ? -1e-6 : 1e-6) / l;
        f.XVertice(i, v) += dx * k;
        f.YVertice(i, v) += dy * k;
    }
}

// A bent bar's end codes and extents (A long) by the end style, as the editor lays a bar it
// has no shape of the sheet for; any other style leaves them as they were.
void EstremiPerTipo(FerriLongTab& f, int i, int stile, double A) {
    switch (stile) {
        case 1: Estremi(f, i, 180, 0, -A, A, 0, 0); break;
        case 2: Estremi(f, i, 225, 315, -A, A, -A, -A); break;
        case 3: Estremi(f, i, 270, 270, 0, 0, -A, -A); break;
        case 4: Estremi(f, i, 2700, 270180, A, A, A, A); break;
        default: break;
    }
}

void FontFerro(FerriLongTab& f, int i) {
    f.FontPosNome(i) = "Arial"; f.FontPosDim(i) = 7; f.FontPosColore(i) = 0;
    f.FontFiNome(i) = "Arial"; f.FontFiDim(i) = 9; f.FontFiColore(i) = 0;
    f.FontQuoNome(i) = "Arial"; f.FontQuoDim(i) = 7; f.FontQuoColore(i) = 0;
    f.FontPosGrassetto(i) = f.FontFiGrassetto(i) = f.FontQuoGrassetto(i) = false;
    f.FontPosCorsivo(i) = f.FontFiCorsivo(i) = f.FontQuoCorsivo(i) = false;
    f.FontPosSottolineato(i) = f.FontFiSottolineato(i) = f.FontQuoSottolineato(i) = false;
    f.MostraPos(i) = f.MostraNumFe(i) = f.MostraLtot(i) = f.MostraQuote(i) = 1;
    f.SpessoreLinea(i) = 2;
    f.ColoreFerro(i) = 0;
    f.StatoFerro(i) = 1;
    f.LancSin(i) = f.LancDes(i) = 0;
    f.RiservaFerro6(i) = 0;  // no shape length until the sheet's shapes give it
}

void LeggiBlocco(StatoArmature& a, FerriPlinto& p, std::string_view tipo, double inizio, double fine) {
    auto& s = a.Staffe;
    const int j = a.NumStaffe;
    const double O = p.XPlintoArmY, c = p.Copriferro;
    a.StaffaSel = s.NumPosizioneBlocco(j);
    a.TipoSelezione = "Staf";
    s.FontStafNome(j) = "Arial"; s.FontStafDim(j) = 8; s.FontStafColore(j) = 0;
    s.FontPosNomeBlocco(j) = "Arial"; s.FontPosDimBlocco(j) = 7; s.FontPosColoreBlocco(j) = 0;
    s.FontFiNomeBlocco(j) = "Arial"; s.FontFiDimBlocco(j) = 8; s.FontFiColoreBlocco(j) = 0;
    s.FontQuoNomeBlocco(j) = "Arial"; s.FontQuoDimBlocco(j) = 7; s.FontQuoColoreBlocco(j) = 0;
    s.FontStafGrassetto(j) = s.FontPosGrassettoBlocco(j) = s.FontFiGrassettoBlocco(j) = s.FontQuoGrassettoBlocco(j) = false;
    s.FontStafCorsivo(j) = s.FontPosCorsivoBlocco(j) = s.FontFiCorsivoBlocco(j) = s.FontQuoCorsivoBlocco(j) = false;
    s.FontStafSottolineato(j) = s.FontPosSottolineatoBlocco(j) = s.FontFiSottolineatoBlocco(j) =
        s.FontQuoSottolineatoBlocco(j) = false;
    s.TipoBlocco(j) = tipo;
    s.NumPosizioneBlocco(j) = j;
    s.NumVerticiBlocco(j) = 4;
    s.FiBloc(j) = p.Opzioni.FiMinStaf;
    s.BracBloc(j) = 2;
    s.AltezzaBlocco(j) = 0;
    s.LancStaf(j) = p.Opzioni.AncStaf;
    s.ChiusuraStaf(j) = 135;
    s.XVerticeBlocco(j, 1) = inizio + O;
    s.YVerticeBlocco(j, 1) = p.YPlintoArmY - c;
    s.XVerticeBlocco(j, 2) = fine + O;
    s.YVerticeBlocco(j, 2) = p.YPlintoArmY - c;
    s.XVerticeBlocco(j, 3) = s.XVerticeBlocco(j, 1);
    s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 1) - s.AltezzaBlocco(j);
    s.XVerticeBlocco(j, 4) = s.XVerticeBlocco(j, 2);
    s.YVerticeBlocco(j, 4) = s.YVerticeBlocco(j, 2) - s.AltezzaBlocco(j);
    s.Lbloc(j) = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    s.XEtichettaPosBlocco(j) = s.XVerticeBlocco(j, 1);
    s.YEtichettaPosBlocco(j) = s.YVerticeBlocco(j, 1) + AltezzaT(p.Viste.TestoY, "Pos.0");
    s.PasBloc(j) = 0;
    s.XEtichettaBlocco(j) = s.XVerticeBlocco(j, 1) + s.Lbloc(j) / 2 - LarghezzaT(p.Viste.TestoY, "00 f8/00\"") / 2;
    s.YEtichettaBlocco(j) = s.YVerticeBlocco(j, 3) + c - 3 * p.Viste.UnitaPixelArmY;
    s.TestoBlocco(j) = TestoBloccoPlinto(s.FiBloc(j), s.PasBloc(j));
    s.MostraPosStaf(j) = 0;
    s.MostraNumSt(j) = s.MostraLstaf(j) = s.MostraQuoteStaf(j) = 1;
}

// Rebuilds the schedule text of bar i from its count, diameter and the build length.
void TestoDistinta(FerriLongTab& f, int i, double lunghezza) {
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), lunghezza);
}

// What record i takes up in its view, Y upwards: its vertices with the end hooks, its two labels
// (each hangs one text height below its corner) and the dimension texts the painter writes a
// text height off each run, `t` wide on either side.
struct FasciaFerro {
    double alto = 0, basso = 0;
};
FasciaFerro FasciaDelFerro(const FerriLongTab& f, int i, double t) {
    const int n = f.NumVertici(i);
    // Each hook ends DeltaY off its end, the right-hand "270180" turned down.
    const double ys = f.YVertice(i, 1) + f.DeltaYSin(i);
    const double yd = f.YVertice(i, n) + (f.EstremoDes(i) == 270180 ? -f.DeltaYDes(i) : f.DeltaYDes(i));
    FasciaFerro b{std::max(ys, yd), std::min(ys, yd)};
    for (int v = 1; v <= n; ++v) {
        b.alto = std::max(b.alto, f.YVertice(i, v));
        b.basso = std::min(b.basso, f.YVertice(i, v));
    }
    b.alto += t;
    b.basso -= t;
    for (const double y : {f.YEtichettaPos(i), f.YEtichettaFi(i)}) {
        b.alto = std::max(b.alto, y);
        b.basso = std::min(b.basso, y - t);
    }
    return b;
}

// Record i moved dy along Y with its labels.
void SpostaFerro(FerriLongTab& f, int i, double dy) {
    for (int v = 1; v <= f.NumVertici(i); ++v) f.YVertice(i, v) += dy;
    f.YEtichettaPos(i) += dy;
    f.YEtichettaFi(i) += dy;
}

// Records da … fino stacked in their order from the top of the view down, the first below the
// title band (18 pixels of `passo` drawing units each): the view opens on the first records and
// scrolls down to the last, however many a direction has.
void ImpilaFerri(FerriLongTab& f, int da, int fino, double passo, double t) {
    constexpr double kStacco = 10;  // cm between one record's room and the next
    double cima = -(18 * passo + std::max(t, kStacco / 2));
    for (int i = da; i <= fino; ++i) {
        const FasciaFerro b = FasciaDelFerro(f, i, t);
        SpostaFerro(f, i, cima - b.alto);
        cima -= b.alto - b.basso + kStacco;
    }
}

}  // namespace

std::vector<int> GruppiPiegatiPlinto(int m, bool risega_oltre_sbalzo) {
    if (m <= 0) return {};
    if (risega_oltre_sbalzo || m == 1) return {m};
    const int J = m > 10 ? 4 : m > 4 ? 3 : 2;
    std::vector<int> g(static_cast<std::size_t>(J), 0);
    for (int k = 0; k < m; ++k) ++g[static_cast<std::size_t>(J - 1 - k % J)];
    return g;
}

FerriPlinto FerriPlintoDa(const DatiPlinto& d, const GeometriaDelPlinto& g, const RisultatiPlinto& r,
                          const OpzioniFerriPlinto& o, const VisteFerriPlinto& v) {
    FerriPlinto p;
    p.LarghezzaPlinto = d.LarghezzaPlinto;
    p.ProfonditaPlinto = d.ProfonditaPlinto;
    p.AltezzaPlinto = d.AltezzaPlinto;
    p.AltezzaRisega = r.Progetto.Riuscito ? r.Progetto.AltezzaRisega : d.AltezzaRisega;
    p.Copriferro = d.Copriferro;
    p.LarghezzaPilastro = d.LarghezzaPilastro;
    p.ProfonditaPilastro = d.ProfonditaPilastro;
    p.EccentricitaX = g.EccentricitaXConSegno;
    p.EccentricitaY = g.EccentricitaYConSegno;
    p.InclinazioneSin = g.InclinazioneSin;
    p.InclinazioneDes = g.InclinazioneDes;
    p.InclinazioneBasso = g.InclinazioneBasso;
    p.InclinazioneAlto = g.InclinazioneAlto;
    p.SezioneX = GeometriaSezionePlintoDa(d, g, p.AltezzaRisega, r.Progetto.LunghezzaUncino, true);
    p.SezioneY = GeometriaSezionePlintoDa(d, g, p.AltezzaRisega, r.Progetto.LunghezzaUncino, false);
    p.Opzioni = o;
    p.Viste = v;
    return p;
}

void LeggiFerroPlinto(StatoArmature& a, FerriPlinto& p, std::string_view tipo, double yc, double inizio,
                      double fine, std::string_view vista) {
    if (tipo == "centro" || tipo == "sinistra" || tipo == "destra" || tipo == "unico") {
        LeggiBlocco(a, p, tipo, inizio, fine);
        return;
    }
    const bool x = vista != "YY";
    const double O = x ? p.XPlintoArmX : p.XPlintoArmY;
    const double F = fine;
    const double B = x ? p.LarghezzaPilastro : p.ProfonditaPilastro;
    const double E = x ? p.EccentricitaX : p.EccentricitaY;
    const double a1 = x ? p.InclinazioneSin : p.InclinazioneBasso;
    const double a2 = x ? p.InclinazioneDes : p.InclinazioneAlto;
    // The labels stand a few text heights off their bar. The measures are in drawing units
    // already: scaled again by the pixel step they shrink on a small footing and the labels
    // fall on the bar's own line.
    const MisuraTestoPlinto& P = x ? p.Viste.TestoX : p.Viste.TestoY;
    const double c = p.Copriferro, A = p.Opzioni.AncorL, H = p.AltezzaPlinto, h = p.AltezzaRisega;

    auto& f = a.Ferri;
    const int i = a.NumFerri;
    f.NumPosizione(i) = i;
    FontFerro(f, i);
    a.TipoSelezione = "Long";
    a.FerroSel = i;
    f.TipoFerro(i) = tipo;
    f.NumFerriGruppo(i) = 2;
    f.Diametro(i) = p.Opzioni.FiMinPrinc;
    const double hPos = AltezzaT(P, "Pos.0");
    auto vertice = [&](int v, double X, double Y) {
        f.XVertice(i, v) = X;
        f.YVertice(i, v) = Y;
    };

    if (tipo == "dir_inf") {
        f.DescrizioneFerro(i) = "Diritto inferiore";
        p.LunghezzaFerro = SagomaDirittoPlinto(a, i, p, x, yc);
        // The straight bar's labels are measured on the Y view in both views, unscaled.
        f.XEtichettaPos(i) = f.XVertice(i, 1);
        f.YEtichettaPos(i) = yc + 0.8 * AltezzaT(p.Viste.TestoY, "Pos.0");
        const double W = LarghezzaT(p.Viste.TestoY, CampioneEtichetta(p.LunghezzaFerro));
        f.XEtichettaFi(i) = f.XVertice(i, 1) + f.LunghezzaFerro(i) / 2 - W / 2;
        f.YEtichettaFi(i) = yc + AltezzaT(p.Viste.TestoY, "Pos.0");
    } else if (tipo == "pie_inf" || tipo == "pie_med") {
        const bool medio = tipo == "pie_med";
        f.DescrizioneFerro(i) = medio ? "Piegato medio" : "Piegato inferiore";
        f.NumVertici(i) = 4;
        // The run between the column faces, kept inside the cover when the column reaches the
        // footing's edge.
        const double x2 = std::max(O + F / 2 + E - B / 2, O + c), x3 = std::min(O + F / 2 + E + B / 2, O + F - c);
        // Each leg rises at 45° from its own column face towards its own footing edge, cut short
        // where it would leave the step less the cover.
        auto gamba = [&](double d, double ang) {
            const double v = medio ? h - H / 2 - c * FattoreT(ang) : h - c - c * FattoreT(ang);
            const double r = d <= v ? 0 : ((d - v) / std::numbers::sqrt2 * std::cos(ang)) / std::cos(kPi / 4 - ang);
            // A column as wide as the footing, or a step lower than its covers, leaves no room:
            // the leg is then nil rather than turned back under the column.
            return std::max(0.0, d - r);
        };
        const double L1 = gamba(F / 2 + E - B / 2 - c, a1);
        const double L2 = gamba(F / 2 - E - B / 2 - c, a2);
        vertice(1, x2 - L1, yc + L1);
        vertice(2, x2, yc);
        vertice(3, x3, yc);
        vertice(4, x3 + L2, yc + L2);
        f.LunghezzaFerro(i) = Poligonale(f, i);
        f.XEtichettaPos(i) = x2 + 3;
        f.YEtichettaPos(i) = yc + 1.2 * hPos;
        EstremiPerTipo(f, i, p.Opzioni.TipoEstremi, A);
        p.LunghezzaFerro = LunghezzaCostruzione(f, i);
        TestoDistinta(f, i, p.LunghezzaFerro);
        f.XEtichettaFi(i) = (x2 + x3) / 2 - AltezzaT(P, "0") * 0.3 * NumCaratteri(p.LunghezzaFerro);
        f.YEtichettaFi(i) = yc + H / 2;
    } else if (tipo == "sta_pli") {
        f.DescrizioneFerro(i) = "Staffone";
        p.LunghezzaFerro = SagomaStaffaPlinto(a, i, p, x, yc);
        f.XEtichettaPos(i) = f.XVertice(i, 4) + 3;
        f.YEtichettaPos(i) = f.YVertice(i, 4) + 1.2 * hPos;
        f.XEtichettaFi(i) = (f.XVertice(i, 4) + f.XVertice(i, 5)) / 2 -
                            AltezzaT(P, "0") * 0.3 * NumCaratteri(p.LunghezzaFerro);
        f.YEtichettaFi(i) = f.YVertice(i, 4) + h / 2;
    }
}

double SagomaPiegatoPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, const GeometriaSezionePlinto& s,
                           int j, int J) {
    auto& f = a.Ferri;
    if (i < 1 || i > a.NumFerri || f.VerticiMax() < 4) return 0;
    // The section's frame with the footing's left face where the view has it.
    const double x0 = x ? p.XPlintoArmX : p.XPlintoArmY;
    const PiegatoGruppoPlinto g = PiegatoGruppo(s, LivelliPiegati(s, x0 + s.a / 2 + s.w / 2, 0), j, J);
    const int nv = std::clamp(f.NumVertici(i), 1, f.VerticiMax());
    const double y = f.YVertice(i, std::min(2, nv));
    const double x2_prima = f.XVertice(i, std::min(2, nv));
    const double medio_prima = nv >= 3 ? (f.XVertice(i, 2) + f.XVertice(i, 3)) / 2 : x2_prima;
    // Each leg as long as the schedule writes it, the run centred where the sheet has it.
    const double medio = (g.xl + g.xr) / 2, sL = g.GambaSin / std::numbers::sqrt2, sD = g.GambaDes / std::numbers::sqrt2;
    f.NumVertici(i) = 4;
    f.XVertice(i, 2) = medio - g.Fondo / 2;
    f.XVertice(i, 3) = medio + g.Fondo / 2;
    f.YVertice(i, 2) = f.YVertice(i, 3) = y;
    f.XVertice(i, 1) = f.XVertice(i, 2) - sL;
    f.YVertice(i, 1) = y + sL;
    f.XVertice(i, 4) = f.XVertice(i, 3) + sD;
    f.YVertice(i, 4) = y + sD;
    f.XEtichettaPos(i) += f.XVertice(i, 2) - x2_prima;
    f.XEtichettaFi(i) += medio - medio_prima;
    // The hooks, each written as one figure or as two that add up to it.
    UnciniPlinto(f, i, x ? p.Opzioni.TipoEstremi : 3, g.Uncino, false);
    f.LunghezzaFerro(i) = Poligonale(f, i);
    TestoDistinta(f, i, g.L);
    return g.L;
}

double SagomaMedioPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, const GeometriaSezionePlinto& s) {
    auto& f = a.Ferri;
    if (i < 1 || i > a.NumFerri || f.VerticiMax() < 4) return 0;
    const int nv = std::clamp(f.NumVertici(i), 1, f.VerticiMax());
    const double y = f.YVertice(i, std::min(2, nv));
    // The section's frame with the footing's left face where the view has it, the run at y.
    const double x0 = x ? p.XPlintoArmX : p.XPlintoArmY;
    const MedioSezionePlinto m = MedioSezione(s, LivelliPiegati(s, x0 + s.a / 2 + s.w / 2, y + s.H / 2 + 20));
    const double x2_prima = f.XVertice(i, std::min(2, nv));
    const double medio_prima = nv >= 3 ? (f.XVertice(i, 2) + f.XVertice(i, 3)) / 2 : x2_prima;
    const std::pair<double, double> vertici[4] = {
        {m.Sin.x, m.Sin.y}, {m.xa, m.ym}, {m.xb, m.ym}, {m.Des.x, m.Des.y}};
    f.NumVertici(i) = 4;
    for (int v = 1; v <= 4; ++v) {
        f.XVertice(i, v) = vertici[v - 1].first;
        f.YVertice(i, v) = y + (vertici[v - 1].second - m.ym);
    }
    AccordaCifre(f, i, {m.Sin.Gamba, m.Centro, m.Des.Gamba});
    f.XEtichettaPos(i) += f.XVertice(i, 2) - x2_prima;
    f.XEtichettaFi(i) += (m.xa + m.xb) / 2 - medio_prima;
    UnciniPlinto(f, i, x ? p.Opzioni.TipoEstremi : 3, m.Uncino, false);
    f.LunghezzaFerro(i) = Poligonale(f, i);
    f.RiservaFerro6(i) = m.L;
    TestoDistinta(f, i, m.L);
    return m.L;
}

void SagomeGruppiPiegatiPlinto(StatoArmature& a, const FerriPlinto& p, bool x, const std::vector<int>& gruppi) {
    const int J = static_cast<int>(gruppi.size());
    for (int k = 0; k < J; ++k) {
        const int i = gruppi[static_cast<std::size_t>(k)];
        const double L = SagomaPiegatoPlinto(a, i, p, x, x ? p.SezioneX : p.SezioneY, k, J);
        if (L > 0) a.Ferri.RiservaFerro6(i) = L;
    }
}

double SagomaDirittoPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, double y) {
    auto& f = a.Ferri;
    if (i < 1 || i > a.NumFerri || f.VerticiMax() < 2) return 0;
    const GeometriaSezionePlinto& s = x ? p.SezioneX : p.SezioneY;
    const double x0 = x ? p.XPlintoArmX : p.XPlintoArmY;
    const DirittoSezionePlinto d = DirittoSezione(s, LivelliPiegati(s, x0 + s.a / 2 + s.w / 2, 0));
    const double x1_prima = f.XVertice(i, 1);
    const double medio_prima = f.NumVertici(i) >= 2 ? (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2 : x1_prima;
    f.NumVertici(i) = 2;
    f.XVertice(i, 1) = d.xa;
    f.XVertice(i, 2) = d.xb;
    f.YVertice(i, 1) = f.YVertice(i, 2) = y;
    AccordaCifre(f, i, {d.Fondo});
    f.XEtichettaPos(i) += f.XVertice(i, 1) - x1_prima;
    f.XEtichettaFi(i) += (d.xa + d.xb) / 2 - medio_prima;
    f.LancSin(i) = f.LancDes(i) = 0;
    Estremi(f, i, 90, 90, 0, 0, d.Uncino, d.Uncino);
    f.LunghezzaFerro(i) = Poligonale(f, i);
    f.RiservaFerro6(i) = d.L;
    TestoDistinta(f, i, d.L);
    return d.L;
}

double SagomaStaffaPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, double y) {
    auto& f = a.Ferri;
    if (i < 1 || i > a.NumFerri || f.VerticiMax() < 8) return 0;
    const GeometriaSezionePlinto& s = x ? p.SezioneX : p.SezioneY;
    const double x0 = x ? p.XPlintoArmX : p.XPlintoArmY;
    // The section's frame with the footing's left face where the view has it, its underside at y.
    const StaffaSezionePlinto h = StaffaSezione(s, LivelliPiegati(s, x0 + s.a / 2 + s.w / 2, y + s.H + 20));
    const auto& q = h.Contorno;
    const std::pair<double, double> sopra_sin = q[0], sopra_des = q[1];
    const std::pair<double, double> fondo_des = q[h.VerticaleDes ? 2 : 3], fondo_sin = q[h.VerticaleDes ? 3 : 4];
    // A vertical side is one leg on the sheet: its vertex splits it at a whole centimetre from the
    // bottom, about where the step lies, so that both figures add up to the sheet's one.
    const auto lato = [&](bool verticale, double montante, std::pair<double, double> fondo, std::size_t k,
                          double& basso) {
        if (!verticale) return q[k];
        basso = std::clamp(ArrotondaPlinto(s.Hr - s.c), 0.0, montante);
        return std::pair{fondo.first, fondo.second + basso};
    };
    double basso_sin = h.MontanteSin, basso_des = h.MontanteDes;
    const auto gradino_sin = lato(h.VerticaleSin, h.MontanteSin, fondo_sin, q.size() - 1, basso_sin);
    const auto gradino_des = lato(h.VerticaleDes, h.MontanteDes, fondo_des, 2, basso_des);
    const int nv = std::clamp(f.NumVertici(i), 1, f.VerticiMax());
    const double x4_prima = f.XVertice(i, std::min(4, nv));
    const double medio_prima = nv >= 5 ? (f.XVertice(i, 4) + f.XVertice(i, 5)) / 2 : x4_prima;
    const std::pair<double, double> vertici[8] = {sopra_des, sopra_sin, gradino_sin, fondo_sin,
                                                  fondo_des, gradino_des, sopra_des, sopra_sin};
    f.NumVertici(i) = 8;
    for (int v = 1; v <= 8; ++v) {
        f.XVertice(i, v) = vertici[v - 1].first;
        f.YVertice(i, v) = vertici[v - 1].second;
    }
    const double obliquo_sin = h.VerticaleSin ? h.MontanteSin - basso_sin : h.ObliquoSin;
    const double obliquo_des = h.VerticaleDes ? h.MontanteDes - basso_des : h.ObliquoDes;
    AccordaCifre(f, i, {h.Sopra, obliquo_sin, basso_sin, h.Fondo, basso_des, obliquo_des, h.Sopra});
    f.XEtichettaPos(i) += f.XVertice(i, 4) - x4_prima;
    f.XEtichettaFi(i) += (fondo_sin.first + fondo_des.first) / 2 - medio_prima;
    UnciniPlinto(f, i, p.Opzioni.TipoEstremi, h.Uncino, true);
    f.LunghezzaFerro(i) = Poligonale(f, i);
    f.RiservaFerro6(i) = h.L;
    TestoDistinta(f, i, h.L);
    return h.L;
}

double RisagomaPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x) {
    auto& f = a.Ferri;
    if (i < 1 || i > a.NumFerri) return 0;
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    const int nv = std::clamp(f.NumVertici(i), 1, f.VerticiMax());
    if (tipo == "dir_inf") return SagomaDirittoPlinto(a, i, p, x, f.YVertice(i, 1));
    if (tipo == "pie_med") return SagomaMedioPlinto(a, i, p, x, x ? p.SezioneX : p.SezioneY);
    if (tipo != "sta_pli") return 0;
    double basso = f.YVertice(i, 1);
    for (int v = 2; v <= nv; ++v) basso = std::min(basso, f.YVertice(i, v));
    return SagomaStaffaPlinto(a, i, p, x, basso - (x ? p.SezioneX : p.SezioneY).c);
}

long NumeroMassimoFerriPlinto(const FerriPlinto& p, bool x, int fi) {
    return BarreCheStanno(x ? p.ProfonditaPlinto : p.LarghezzaPlinto, p.Copriferro, fi);
}

std::string ConteggioFuoriMisuraPlinto(const FerriPlinto& p, bool x, long n, int fi) {
    if (n < 0) return "Il numero dei ferri non può essere negativo.";
    const long massimo = NumeroMassimoFerriPlinto(p, x, fi);
    if (n <= massimo) return "";
    const std::string ferri = std::string(rt::kDiameterSign) + std::to_string(fi);
    if (massimo <= 0) return "Nessun ferro " + ferri + " sta nella larghezza del plinto.";
    return "Nella larghezza del plinto stanno affiancati al massimo " + std::to_string(massimo) + " ferri " + ferri +
           ": non " + std::to_string(n) + ".";
}

void PreparaTabellePlinto(StatoArmature& a) {
    a.Ferri.Dimensiona(100, 8);
    a.Staffe.Dimensiona(10);
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
}

void PredisposizioneFerri(StatoArmature& a, FerriPlinto& p, const RisultatiPlinto& r) {
    a.FerroSel = 0;
    p.NumFerriDirX = 0;
    if (!r.Riuscito || !r.Progetto.Riuscito) return;
    const ProgettoPlinto& g = r.Progetto;
    const double A = p.Opzioni.AncorL, H = p.AltezzaPlinto;

    const double xo = p.Viste.LarghezzaScalaArmY / 2;
    p.XPlintoArmY = xo - p.ProfonditaPlinto / 2;
    const double yo = -(p.Viste.AltoArmY + 30);
    p.YPlintoArmY = yo - 20;
    p.XPlintoArmX = xo - p.LarghezzaPlinto / 2;
    double LX = -210, LY = -210;

    // A new bar record at level yc; an X bar joins the X group, which stays at the table's head
    // because every X bar is laid before the first Y bar.
    auto nuovo = [&](bool x, std::string_view tipo, double yc) {
        ++a.NumFerri;
        if (x) ++p.NumFerriDirX;
        a.TipoSelezione = "Long";
        LeggiFerroPlinto(a, p, tipo, yc, 0, x ? p.LarghezzaPlinto : p.ProfonditaPlinto, x ? "XX" : "YY");
        return a.NumFerri;
    };
    auto conta = [&](int i, std::string_view testo) {
        int n = 0, fi = 0;
        LeggiTesto(testo, n, fi);
        a.Ferri.NumFerriGruppo(i) = n;
        a.Ferri.Diametro(i) = fi;
    };

    // Straight bottom bars: one record a group, the hooks upwards whatever the end style.
    auto diritti = [&](bool x, const std::string& testo, double& livello) {
        std::string gruppi[2];
        const int n = GruppiFerri(testo, gruppi);
        const MisuraTestoPlinto& P = x ? p.Viste.TestoX : p.Viste.TestoY;
        double lx = livello;
        for (int gi = 1; gi <= n; ++gi) {
            double yc;
            if (x) {
                lx -= (gi - 1) * (A / 2 + 30);
                yc = lx;
            } else {
                yc = livello - (gi - 1) * (A / 2 + 30);
            }
            const int i = nuovo(x, "dir_inf", yc);
            auto& f = a.Ferri;
            conta(i, gruppi[gi - 1]);
            f.XEtichettaPos(i) = f.XVertice(i, 1) + 3;
            f.YEtichettaPos(i) = f.YVertice(i, 1) + 1.2 * AltezzaT(P, "Pos.0");
            f.XEtichettaFi(i) = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2 -
                                AltezzaT(P, "0") * 0.3 * NumCaratteri(p.LunghezzaFerro);
            f.YEtichettaFi(i) = f.YVertice(i, 1) + 2 * AltezzaT(P, "Pos.0");
            TestoDistinta(a.Ferri, i, p.LunghezzaFerro);
        }
        if (x) livello = lx;
        return n;
    };
    auto staffone = [&](bool x, const std::string& testo, double& livello) {
        livello += H;
        const int i = nuovo(x, "sta_pli", livello);
        conta(i, testo);
        TestoDistinta(a.Ferri, i, p.LunghezzaFerro);
    };

    if (!g.ArmFlessioneX.empty()) diritti(true, g.ArmFlessioneX, LX);
    // The bent bars of a direction, one record a group: the groups lie at different places on
    // the sloped faces, each with its own length.
    auto gruppi_piegati = [&](bool x, const std::string& testo) {
        int n = 0, fi = 0;
        LeggiTesto(testo, n, fi);
        const double lato = x ? p.LarghezzaPlinto : p.ProfonditaPlinto;
        const double pil = x ? p.LarghezzaPilastro : p.ProfonditaPilastro;
        std::vector<int> gruppi = GruppiPiegatiPlinto(n, p.AltezzaRisega > lato / 2 - pil / 2);
        if (gruppi.empty()) gruppi.push_back(n);  // the design's "0ø…" stays a record
        return std::pair{gruppi, fi};
    };
    auto metti_gruppo = [&](int i, int n, int fi) {
        a.Ferri.NumFerriGruppo(i) = n;
        a.Ferri.Diametro(i) = fi;
    };
    if (!g.TestoPiegatiX.empty()) {
        LX += 2 * A + 30;
        const auto [gruppi, fi] = gruppi_piegati(true, g.TestoPiegatiX);
        const int J = static_cast<int>(gruppi.size());
        for (int k = 0; k < J; ++k) {
            if (k > 0) LX += H + 10;
            const int i = nuovo(true, "pie_inf", LX);
            metti_gruppo(i, gruppi[static_cast<std::size_t>(k)], fi);
            p.LunghezzaFerro = SagomaPiegatoPlinto(a, i, p, true, p.SezioneX, k, J);
        }
    }
    if (!g.ArmStaffeX.empty()) staffone(true, g.ArmStaffeX, LX);

    int gruppiY = 0;
    if (!g.ArmFlessioneY.empty()) gruppiY = diritti(false, g.ArmFlessioneY, LY);
    if (!g.TestoPiegatiY.empty()) {
        LY += 2 * A + 50;
        const auto [gruppi, fi] = gruppi_piegati(false, g.TestoPiegatiY);
        const int J = static_cast<int>(gruppi.size());
        for (int k = 0; k < J; ++k) {
            if (k > 0) LY += H + 10;
            const int i = nuovo(false, "pie_inf", LY - gruppiY * (A / 2 + 30));
            metti_gruppo(i, gruppi[static_cast<std::size_t>(k)], fi);
            p.LunghezzaFerro = SagomaPiegatoPlinto(a, i, p, false, p.SezioneY, k, J);
        }
    }
    if (!g.ArmStaffeY.empty()) staffone(false, g.ArmStaffeY, LY);

    // The levels above only shape each record; the stack puts them in place under the band.
    ImpilaFerri(a.Ferri, 1, p.NumFerriDirX, p.Viste.UnitaPixelArmX, AltezzaT(p.Viste.TestoX, "Pos.0"));
    ImpilaFerri(a.Ferri, p.NumFerriDirX + 1, a.NumFerri, p.Viste.UnitaPixelArmY, AltezzaT(p.Viste.TestoY, "Pos.0"));

    // The one stirrup block, saved with the bars and never drawn by the views.
    ++a.NumStaffe;
    LeggiFerroPlinto(a, p, "centro", 0, 0, 0, "YY");
    auto& s = a.Staffe;
    const int j = a.NumStaffe;
    for (int v = 1; v <= 4; ++v) {
        s.XVerticeBlocco(j, v) = p.XPlintoArmY;
        s.YVerticeBlocco(j, v) = p.YPlintoArmY - p.Copriferro;
    }
    // The table holds no margin member: the block's margin is nil by construction.
    s.Lbloc(j) = s.PasBloc(j) = 0;
    s.BracBloc(j) = 0;
    s.XEtichettaPosBlocco(j) = s.XVerticeBlocco(j, 1);
    s.YEtichettaPosBlocco(j) = s.YVerticeBlocco(j, 1) + AltezzaT(p.Viste.TestoY, "Pos.0");
    s.XEtichettaBlocco(j) = p.XPlintoArmY - 4.5 * p.Viste.UnitaPixelArmY;
    s.YEtichettaBlocco(j) = s.YVerticeBlocco(j, 3);
    s.TestoBlocco(j) = TestoBloccoPlinto(s.FiBloc(j), s.PasBloc(j));

    a.FerroSel = 0;
}

void AggiornaPosizioni(StatoArmature& a, const FerriPlinto& p) {
    const int N = a.NumFerri, K = p.NumFerriDirX;
    if (K >= 1 && K < N) {
        const FerriLongTab copia = a.Ferri;
        a.Ferri.CopiaRigaDa(copia, N, K);
        for (int j = K; j < N; ++j) a.Ferri.CopiaRigaDa(copia, j, j + 1);
    }
    for (int j = std::max(K, 1); j <= N; ++j) a.Ferri.NumPosizione(j) = j;
    a.FerroSel = 0;
}

}  // namespace dunor
