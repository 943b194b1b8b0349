#include "modules/corner_cantilever/drawings/sbalzo_ang_tavola.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bars/lunghezza_ferro.h"
#include "common/cantilevers/armature/armature_contrappeso.h"
#include "common/cantilevers/tavola/pezzi_tavola_sbalzi.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_carpenteria.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kR2 = std::numbers::sqrt2;

struct Contesto {
    const IngressoTavolaSbalzoAng& in;
    const DatiSbalzoAng& d;
    const RisultatiSbalzoAng& r;
    const FerriLongTab& f;
    TavolaSbalzoAng& t;
    std::vector<int> sup, inf, ventaglio;  // the records' rows by kind
    PiantaSbalzoAng pianta;
    DatiCarpenteriaSbalzoAng carp;
    DatiArmaturaPianta arm;

    void xy(PuntoTavolaAng p, double& x, double& y) const {
        x = t.XSpigolo + p.u;
        y = t.YSpigolo - p.v;
    }
};

void linea(const Contesto& k, PuntoTavolaAng a, PuntoTavolaAng b) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    k.xy(a, x1, y1);
    k.xy(b, x2, y2);
    LineaTavolaSbalzi(x1, y1, x2, y2);
}

// A bar dot of the plan: radius 1, grey on the view, a filled polyline in the DXF.
void punto(const Contesto& k, PuntoTavolaAng p) {
    double x = 0, y = 0;
    k.xy(p, x, y);
    PuntoPieno(x, y, 1, 8, "     8");
}

// A label at the end of its leader: the underline from the end, 0.88 of the text height a
// character long, and the text 2 right of and 3 above it.
void etichetta(Contesto& k, const std::string& s, PuntoTavolaAng fine, int colore_testo, const char* dxf_testo) {
    double x = 0, y = 0;
    k.xy(fine, x, y);
    const double h = k.in.AltTesto;
    LineaTavolaSbalzi(x, y, x + 0.88 * h * static_cast<double>(rt::len(s)), y);
    const int prima = Disegno.ColoreDis;
    const std::string prima_dxf = Disegno.ColoreDXF;
    ColoreTavolaSbalzi(colore_testo, dxf_testo);
    TestoTavolaSbalzi(s, x + 2, y + 3, h);
    ColoreTavolaSbalzi(prima, prima_dxf.c_str());
    k.t.Etichette.push_back(s);
}

void Segmenti(const Contesto& k, PartePianta parte, std::vector<SegmentoTavolaAng>* copia = nullptr) {
    for (const SegmentoPianta& s : k.pianta.segmenti) {
        if (s.parte != parte) continue;
        linea(k, {s.u1, s.v1}, {s.u2, s.v2});
        if (copia) copia->push_back({{s.u1, s.v1}, {s.u2, s.v2}});
    }
}

// The formwork: the boundary, the edge beams and the column, the floor's blocks.
void Carpenteria(Contesto& k) {
    ColoreTavolaSbalzi(6, "     4");
    Segmenti(k, PartePianta::Contorno);
    ColoreTavolaSbalzi(5, "     4");
    Segmenti(k, PartePianta::Travi);
    Segmenti(k, PartePianta::Solaio);
}

// The beam's bars in plan and, beside the plan, the detail of each, moved down and to the right
// clear of the plan and of one another.
void FerriContrappeso(Contesto& k) {
    ColoreTavolaSbalzi(12, "     1");
    const double larga = k.carp.Bt - 2 * k.carp.c, AL = k.in.AncorL, S = k.t.S, L = k.carp.L;
    const int NS = static_cast<int>(k.sup.size()), NI = static_cast<int>(k.inf.size());
    const double st = NS > 2 ? larga / (NS - 1) : larga, sb = NI > 2 ? larga / (NI - 1) : larga;
    const auto strato = [&](PartePianta parte, const std::vector<int>& righe, bool superiore) {
        int j = 0;
        for (const SegmentoPianta& s : k.pianta.segmenti) {
            if (s.parte != parte || j >= static_cast<int>(righe.size())) continue;
            ++j;
            linea(k, {s.u1, s.v1}, {s.u2, s.v2});
            const double sposta = superiore ? S / 2 - L + 60 + (st + 2 * AL) * (j - 1) / kR2
                                            : S / 2 - L + 60 + sb * (NI - j + 1) / kR2 + 2 * AL * (NS + j - 1) / kR2;
            DettaglioContrappeso dt;
            k.xy({s.u1 + sposta, s.v1 + sposta}, dt.x1, dt.y1);
            k.xy({s.u2 + sposta, s.v2 + sposta}, dt.x2, dt.y2);
            dt.Ancoraggio = AL;
            const int riga = righe[static_cast<std::size_t>(j - 1)];
            dt.Diametro = k.f.Diametro(riga);
            dt.Lunghezza = LunghezzaTaglioFerro(k.f, riga);
            dt.Superiore = superiore;
            dt.AltTesto = k.in.AltTesto, dt.AltQuote = k.in.AltQuote;
            DisegnaDettaglioContrappeso(dt);
            k.t.Dettagli.push_back(dt);
        }
    };
    strato(PartePianta::FerriSup, k.sup, true);
    strato(PartePianta::FerriInf, k.inf, false);
    Segmenti(k, PartePianta::Staffe, &k.t.Staffe);
}

// The leader across the fan with its dots and label, and the fan's bars.
void Ventaglio(Contesto& k) {
    const RichiamoVentaglio& r = k.t.Richiamo = RichiamoFerriVentaglio(k.arm);
    ColoreTavolaSbalzi(8, "     8");
    punto(k, r.Q1);
    punto(k, r.Q2);
    linea(k, r.Q1, r.Q2);
    linea(k, r.Q2, r.Fine);
    etichetta(k, r.Etichetta, r.Fine, 12, "     1");
    for (std::size_t j = 2; j < r.Punti.size(); ++j) punto(k, r.Punti[j]);
    ColoreTavolaSbalzi(12, "     1");
    Segmenti(k, PartePianta::Ventaglio, &k.t.FerriVentaglio);
}

// The distribution bars and the corner's mesh, then their markers and labels and the edge bars'.
void Ripartitori(Contesto& k) {
    const double c = k.arm.c, s = k.arm.s, A = k.arm.A, h = k.in.AltTesto;
    ColoreTavolaSbalzi(7, "     8");
    for (const SegmentoTavolaAng& g : RipartitoriPianta(k.arm)) {
        linea(k, g.a, g.b);
        k.t.Ripartitori.push_back(g);
    }
    if (!(s >= 1)) return;  // no spacing: no bar to point at
    const std::string testo_rip = k.r.FerriRipartizione;
    const double um = A + 2 * k.d.InterasseTravetti - k.d.SpessoreNervatura / 2;
    const long n = std::max(0L, std::lround(k.arm.L - k.arm.b / 2 - c) / std::max(1L, std::lround(s)));
    for (long j = 1; j <= n; ++j) {
        ColoreTavolaSbalzi(8, "     8");
        punto(k, {um, c + j * s});
    }
    k.t.PuntiRipartitori = static_cast<int>(n);
    ColoreTavolaSbalzi(7, "     8");
    const PuntoTavolaAng cima{um, -20};
    if (n > 0) linea(k, {um, c + n * s}, cima);
    etichetta(k, "Ripartitori " + testo_rip, cima, 12, "     1");
    // The two edge bars.
    ColoreTavolaSbalzi(8, "     8");
    punto(k, {A - 20, c});
    ColoreTavolaSbalzi(7, "     8");
    linea(k, {A - 20, c}, {A, -20});
    etichetta(k, "1+1" + std::string(rt::kDiameterSign) + "10", {A, -20}, 12, "     1");
    // The mesh of the corner square at half the spacing.
    const PuntoTavolaAng m1{c + s / 2, c + s / 4}, m2{c + 3 * s / 4, c + s / 2}, fine{c + s / 2 + 20, -20 - 2 * h};
    ColoreTavolaSbalzi(8, "     8");
    punto(k, m1);
    punto(k, m2);
    ColoreTavolaSbalzi(7, "     8");
    linea(k, m1, fine);
    linea(k, m2, fine);
    const auto barra = testo_rip.find('/');
    const std::string base = barra == std::string::npos ? testo_rip : testo_rip.substr(0, barra + 1);
    etichetta(k, "rete " + base + rt::number_text(s / 2) + " cm", fine, 12, "     1");
}

// The fan-bar schedule: its grid and, in each row, the bar's shape with its lengths and texts.
void Tabella(Contesto& k) {
    DatiTabellaVentaglio dt;
    dt.XSpigoloPianta = k.t.XSpigolo, dt.YSpigoloPianta = k.t.YSpigolo, dt.LarghezzaPianta = k.t.S;
    dt.AltezzaSolaio = k.d.AltezzaSolaio, dt.AltTesto = k.in.AltTesto, dt.AltQuote = k.in.AltQuote;
    dt.AltezzaInternaSbalzo = k.r.AltezzaInternaSbalzo;
    dt.PrimaPosizione = static_cast<int>(k.sup.size() + k.inf.size()) + 1;
    const VentaglioSbalzo v = VentaglioCorrenteSbalzoAng(k.d, k.in.Lateriz, k.r, k.t.NumFerriVentaglio);
    for (std::size_t j = 0; j < k.ventaglio.size() && j + 1 < v.Lunghezze.size(); ++j) {
        const int riga = k.ventaglio[j];
        // The shape is the bar's record: its legs as the editor holds them, and its length the
        // one the label and the bill give.
        const auto tratto = [&](int a) {
            return k.f.NumVertici(riga) > a ? std::hypot(k.f.XVertice(riga, a + 1) - k.f.XVertice(riga, a),
                                                         k.f.YVertice(riga, a + 1) - k.f.YVertice(riga, a))
                                            : 0.0;
        };
        dt.LunghezzaSuperiore.push_back(k.f.NumVertici(riga) >= 2 ? tratto(1) : v.Lunghezze[j + 1]);
        dt.Ancoraggio.push_back(EstensioneSin(k.f.EstremoSin(riga), k.f.DeltaXSin(riga), k.f.DeltaYSin(riga)));
        dt.Ritorno.push_back(tratto(3));
        dt.Lunghezza.push_back(LunghezzaTaglioFerro(k.f, riga));
        dt.Diametro.push_back(k.f.Diametro(riga));
    }
    const TabellaVentaglio& t = k.t.Tabella = ImpaginaTabellaVentaglio(dt);
    k.t.AltezzaUtileSbalzo = k.d.AltezzaSbalzo - k.d.Copriferro;
    k.t.AltezzaUtileSolaio = k.d.AltezzaSolaio - k.d.Copriferro;
    ColoreTavolaSbalzi(8, "     8");
    for (double y : t.YRighe) LineaTavolaSbalzi(t.XInizio, y, t.XFine, y);
    for (double x : t.XColonne) LineaTavolaSbalzi(x, t.YInizio, x, t.YFine);
    ColoreTavolaSbalzi(12, "     1");
    const double h = k.in.AltTesto, q = k.in.AltQuote, ai = dt.AltezzaInternaSbalzo;
    for (std::size_t j = 0; j < t.Righe.size(); ++j) {
        const RigaTabellaVentaglio& r = t.Righe[j];
        const double x0 = r.XForma, y0 = r.YForma, x2 = x0 + dt.LunghezzaSuperiore[j];
        LineaTavolaSbalzi(x0, y0, x2, y0);
        QuotaTestoTavola(rt::number_text(r.QuotaInterna), x0, y0, 90, "Q_AS", q);
        QuotaTestoTavola(rt::number_text(r.QuotaSuperiore), x0, y0, 0, "Q_AD", q);
        QuotaTestoTavola(rt::number_text(r.QuotaAncoraggio), x2, y0, 270, "Q_AD", q);
        QuotaTestoTavola(rt::number_text(r.QuotaRitorno), x0, y0 - ai, 0, "Q_BD", q);
        TestoTavolaSbalzi(r.Lunghezza, t.XInizio + 2 * t.LarghezzaColonna + 10, r.YTesti, h);
        TestoTavolaSbalzi(r.Ferri, t.XInizio + t.LarghezzaColonna + 20, r.YTesti, h);
        TestoTavolaSbalzi(r.Posizione, t.XInizio + 10, r.YTesti, h);
        LineaTavolaSbalzi(x2, y0, x2, y0 - dt.Ancoraggio[j]);
        LineaTavolaSbalzi(x0, y0, x0, y0 - ai);
        LineaTavolaSbalzi(x0, y0 - ai, x0 + dt.Ritorno[j], y0 - ai);
    }
}

// Section A-A of the counterweight beam at 1:20 and its stirrup beside it.
void Sezione(Contesto& k) {
    constexpr double kScala = 2.5;
    const TabellaVentaglio& t = k.t.Tabella;
    const double R = static_cast<double>(t.YRighe.size());
    SezioneContrappesoTavola s;
    s.X0 = k.t.XSpigolo + k.t.S + 400;
    s.Y0 = k.t.YSpigolo - R * t.AltezzaRiga - 2 * k.d.AltezzaSolaio * kScala - 50;
    s.Base = k.r.BaseTraveContrappeso * kScala, s.Altezza = k.d.AltezzaSolaio * kScala;
    s.Copriferro = k.d.Copriferro, s.Scala = kScala;
    s.NumFerriInf = static_cast<int>(k.inf.size()), s.NumFerriSup = static_cast<int>(k.sup.size());
    s.TestoFerriInf = k.r.FerriInfTrave, s.TestoFerriSup = k.r.FerriSupTrave;
    s.Titolo = "SEZIONE A-A  1:20", s.TestoStaffe = k.r.StaffeTrave;
    s.AltTitolo = k.in.AltTitolo, s.AltTesto = k.in.AltTesto, s.AltQuote = k.in.AltQuote;
    s.RaggioPiega = k.r.RaggioPiegaStaffe, s.Uncino = k.r.UncinoStaffe;
    if (k.in.Armature && k.in.Armature->NumStaffe >= 1) s.LunghezzaStaffa = k.in.Armature->Staffe.LunghezzaStaffa(1);
    ColoreTavolaSbalzi(3, "     2");
    k.t.Sezione = DisegnaSezioneContrappeso(s);
    ColoreTavolaSbalzi(3, "     2");
    k.t.Staffa = DisegnaStaffaContrappeso(s, s.X0 + s.Base + 150, s.Y0 + s.Copriferro * kScala);
}

}  // namespace

TavolaSbalzoAng Esegui_Dis_e_Dxf_SbalzoAng(const IngressoTavolaSbalzoAng& in) {
    TavolaSbalzoAng t;
    auto& g = Disegno;
    g.XMinDis = g.XMaxDis = g.YMinDis = g.YMaxDis = 0;
    if (!in.Dati || !in.Risultati || !in.Armature || !in.Risultati->Riuscito) {
        t.Errore = kTavolaSenzaCalcolo;
        return t;
    }
    const DatiSbalzoAng& d = *in.Dati;
    const RisultatiSbalzoAng& r = *in.Risultati;
    const StatoArmature& a0 = *in.Armature;
    Contesto k{in, d, r, a0.Ferri, t, RigheFerriTipo(a0, {"dir_sup"}), RigheFerriTipo(a0, {"dir_inf"}),
               RigheFerriTipo(a0, {"mol_sin"}), {}, {}, {}};
    t.NumFerriVentaglio = NumFerriVentaglioSbalzoAng(*in.Armature);
    if (!(d.InterasseTravetti > 0) || k.ventaglio.empty() || t.NumFerriVentaglio < 1) {
        t.Errore = kTavolaSenzaCalcolo;
        return t;
    }
    t.NumFerriSup = static_cast<int>(k.sup.size()), t.NumFerriInf = static_cast<int>(k.inf.size());
    IngressoPiantaSbalzoAng ip = IngressoPiantaSbalzoAngDa(d, in.Lateriz, in.Cordolo, r, *in.Armature);
    ip.FerroSel = ip.StaffaSel = 0;  // the sheet marks no selection
    k.pianta = PiantaSbalzoAngDa(ip);
    t.S = k.pianta.S;
    t.XSpigolo = in.XOrigine - t.S;
    t.YSpigolo = in.YOrigine + t.S / 2;
    k.carp = {d.LuceSbalzo, d.BaseTraveBordo, r.LatoSbalzoAngolo, d.InterasseTravetti, d.SpessoreNervatura,
              d.FasciaPiena, in.Lateriz, in.Cordolo, d.Copriferro,
              static_cast<double>(r.LunghezzaTraveContrappeso), r.BaseTraveContrappeso, t.S};
    DatiArmaturaPianta& a = k.arm;
    a.L = d.LuceSbalzo, a.b = d.BaseTraveBordo, a.A = r.LatoSbalzoAngolo, a.c = d.Copriferro;
    a.FP = d.FasciaPiena, a.Lat = in.Lateriz, a.Lt = k.carp.Lt, a.Bt = k.carp.Bt, a.S = t.S;
    a.E = r.SemiAperturaFerriSbalzo, a.s = r.PassoRipartizione, a.N = t.NumFerriVentaglio;
    a.NS = t.NumFerriSup, a.NI = t.NumFerriInf, a.FerriSbalzo = r.FerriSbalzo;
    const int m = a.N / 2;
    a.Lr = m + 1 < static_cast<int>(ip.Ventaglio.Lunghezze.size()) ? ip.Ventaglio.Lunghezze[static_cast<std::size_t>(m + 1)] : 0;

    // Nothing drawn yet: the extents still as restarted.
    AvviaTavolaSbalzi(0, 0, 0, 0);
    Carpenteria(k);
    FerriContrappeso(k);
    Ventaglio(k);
    Ripartitori(k);
    ColoreTavolaSbalzi(7, "     8");
    DisegnaQuoteCarpenteria(k.carp, [&](PuntoTavolaAng p, double& x, double& y) { k.xy(p, x, y); });
    ColoreTavolaSbalzi(3, "     8");
    DisegnaTracciaSezioneAA(k.carp, in.AltTesto, [&](PuntoTavolaAng p, double& x, double& y) { k.xy(p, x, y); });
    Tabella(k);
    ColoreTavolaSbalzi(12, "     1");
    double xt = 0, yt = 0;
    k.xy({t.S / 2 - 200, -80}, xt, yt);
    TestoTavolaSbalzi("SBALZO D'ANGOLO - PIANTA CARPENTERIA  1:50", xt, yt, in.AltTitolo);
    Sezione(k);
    ColoreTavolaSbalzi(12, "     1");
    t.XMinDis = g.XMinDis, t.XMaxDis = g.XMaxDis, t.YMinDis = g.YMinDis, t.YMaxDis = g.YMaxDis;
    return t;
}

}  // namespace dunor
