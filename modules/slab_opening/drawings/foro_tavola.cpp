#include "modules/slab_opening/drawings/foro_tavola.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/scheda_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "common/stato_vista.h"
#include "platform/ui/component.h"
#include "modules/slab_opening/drawings/foro_carpenteria.h"
#include "runtime/checked.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

std::vector<std::string> GruppiTestoFerri(std::string_view testo) {
    std::vector<std::string> g;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t p = testo.find('+', inizio);
        g.emplace_back(testo.substr(inizio, p == std::string_view::npos ? std::string_view::npos : p - inizio));
        if (p == std::string_view::npos) break;
        inizio = p + 1;
    }
    return g;
}

std::vector<RigaSchedaForo> RigheSchedaForo(const FerriLongTab& f, int prima, int ultima, std::string_view sup,
                                            std::string_view inf) {
    std::vector<RigaSchedaForo> v;
    const std::vector<std::string> gs = GruppiTestoFerri(sup), gi = GruppiTestoFerri(inf);
    std::size_t ks = 0, ki = 0;
    for (int i = std::max(prima, 1); i <= ultima && i <= f.Capacita(); ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const std::vector<std::string>* g = nullptr;
        std::size_t* k = nullptr;
        if (tipo == "dir_sup") g = &gs, k = &ks;
        else if (tipo == "dir_inf") g = &gi, k = &ki;
        else continue;
        if (*k >= g->size()) continue;
        const std::string testo = f.TestoFerro(i).str();
        const std::size_t l = testo.find('L');
        std::string coda;
        if (l != std::string::npos) coda = testo.substr(l >= 3 ? l - 3 : 0);
        // The fixed-width text's trailing blanks are not part of the label.
        while (!coda.empty() && coda.back() == ' ') coda.pop_back();
        v.push_back({i, (*g)[*k] + coda});
        ++*k;
    }
    return v;
}

int LunghezzaStaffaPeso(double B, double H, double c, int bracci, double A) {
    const double L = bracci == 2 ? 2 * B + 2 * H - 8 * c + A : (2 * H - 4 * c) + 4.0 / 3 * (B - 2 * c) + A;
    return static_cast<int>(std::nearbyint(L));
}

int NumeroStaffeTavola(std::string_view testo, double luce) {
    const std::string t = rt::trim(testo);
    const std::size_t p = t.find('/');
    if (t.empty() || p == std::string::npos) return 0;
    const double passo = rt::val(t.substr(p + 1));
    if (!(passo > 0)) return 0;
    // A count out of measure is none: the sheet draws and weighs no such block.
    const std::optional<long> n = rt::checked_count(std::nearbyint(luce / passo), rt::CountRounding::Down, 999999);
    return n ? static_cast<int>(*n) : 0;
}

namespace {

double N(const std::string& s) { return static_cast<double>(rt::len(s)); }

// The section mark, dash 5 and dot 7.25 … 7.75 from s, every 15.
void Segno(DisegnoTavolaForo& g, bool orizzontale, double s, double pos) {
    if (orizzontale) {
        g.linea(s, pos, s + 5, pos, 5, 2);
        g.linea(s + 7.25, pos, s + 7.75, pos, 5, 2);
    } else {
        g.linea(pos, s, pos, s + 5, 5, 2);
        g.linea(pos, s + 7.25, pos, s + 7.75, 5, 2);
    }
}

// A dash-dot axis upwards from y0: gap 3, dash 3, gap 3, dot; it stops at the first dash or dot
// whose upper end reaches `fino`.
void AsseTrattoPunto(DisegnoTavolaForo& g, double x, double y0, double fino, int colore, int dxf) {
    double y = y0;
    for (int n = 0; n < 100000; ++n) {
        y += 3;
        g.linea(x, y, x, y + 3, colore, dxf);
        y += 3;
        if (y >= fino) break;
        y += 3;
        g.linea(x, y, x, y, colore, dxf);
        if (y >= fino) break;
    }
}

constexpr double kDistaccoFerriScheda = 5;

RiquadroTavolaForo DiTavola(const Riquadro& r) { return {r.x1, r.y1, r.x2, r.y2}; }

// What bar `riga` draws on the sheet at the level YRifDis + 58 = 0, measured on a surface of its
// own: nothing goes to the sheet, the display list, the printer or a DXF file.
std::optional<Riquadro> IngombroFerroScheda(const std::string& tipo, int riga, double xoff) {
    return IngombroSuProva([&](platform::Surface&) {
        Vista.YRifDis = -58;
        DisegnaFerro(tipo, riga, "Long", 1, 0, xoff, 0);
        return true;
    });
}

// The place of a row's label on the sheet for one pass: centred over the bar, its foot a third
// of its height over the bar's highest piece (the painter writes it 0.9 of its height under
// YEtichettaFi). The editor's place, sized for the editor's own font and scale, comes back after.
class EtichettaSuScheda {
public:
    EtichettaSuScheda(FerriLongTab& f, int riga) : f_(f), i_(riga), x_(f.XEtichettaFi(riga)), y_(f.YEtichettaFi(riga)) {
        const int n = std::min(f.NumVertici(riga), f.VerticiMax());
        if (n < 1) return;
        double xa = f.XVertice(riga, 1), xb = xa, ya = f.YVertice(riga, 1);
        for (int k = 2; k <= n; ++k) {
            xa = std::min(xa, f.XVertice(riga, k));
            xb = std::max(xb, f.XVertice(riga, k));
            ya = std::max(ya, f.YVertice(riga, k));
        }
        const double h = f.FontFiDim(riga);
        const double w = MisuraTestoVettoriale(rt::rtrim(f.EtichettaFe2(riga).str()), h).lunghezza;
        f.XEtichettaFi(riga) = (xa + xb) / 2 - w / 2;
        f.YEtichettaFi(riga) = ya + (0.9 + 1.0 / 3) * h;
    }
    ~EtichettaSuScheda() {
        f_.XEtichettaFi(i_) = x_;
        f_.YEtichettaFi(i_) = y_;
    }
    EtichettaSuScheda(const EtichettaSuScheda&) = delete;
    EtichettaSuScheda& operator=(const EtichettaSuScheda&) = delete;

private:
    FerriLongTab& f_;
    int i_;
    double x_, y_;
};

}  // namespace

std::array<TraveTavolaForo, 4> TraviTavolaForo(const TavolaForo& t, double Ox, double Oy) {
    std::array<TraveTavolaForo, 4> v;
    const DatiForo& d = *t.Dati;
    const RisultatiForo& r = *t.Risultati;
    const double Lx = d.v(kForoLuceSolaioX), c = d.v(kForoCopriferro), Hs = d.v(kForoAltezzaSolaio);
    const double LX = d.v(kForoLuceForoX), LY = d.v(kForoLuceForoY);
    struct Dati1 {
        const TraveForo* tr;
        double x, y, gap, bordo, luce, incrocio, A;
        const char* titolo;
    };
    const Dati1 tab[4] = {
        {&r.Sin, Ox + Lx + 200, Oy + 400, r.XMinForo, d.v(kForoBaseTraveBordoSin), LY, r.Sup.Base + r.Inf.Base,
         t.AncStaf, "T1 SEZ. A-A  1:20"},
        {&r.Sup, Ox + Lx + 550, Oy + 400, r.DistanzaForoSup, d.v(kForoBaseTraveBordoSup), LX, r.Sin.Base + r.Des.Base,
         20, "T2 SEZ. B-B  1:20"},
        {&r.Des, Ox + Lx + 200, Oy + 50, r.DistanzaForoDes, d.v(kForoBaseTraveBordoDes), LY, r.Sup.Base + r.Inf.Base,
         2 * (r.LunghezzaUncino + r.RaggioPiegatura), "T3 SEZ. C-C  1:20"},
        {&r.Inf, Ox + Lx + 550, Oy + 50, r.YMinForo, d.v(kForoBaseTraveBordoInf), LX, r.Sin.Base + r.Des.Base, 20,
         "T4 SEZ. D-D  1:20"},
    };
    for (int k = 0; k < 4; ++k) {
        const Dati1& q = tab[k];
        TraveTavolaForo& b = v[k];
        SezioneTavolaForo& s = b.sezione;
        s.X0 = q.x;
        s.Y0 = q.y;
        s.H = 2.5 * q.tr->Altezza;
        // A beam merged with the edge beam, away from that edge, is drawn without the edge beam.
        s.B = 2.5 * (q.gap != 0 && q.tr->DiBordo ? q.tr->Base - q.bordo : q.tr->Base);
        s.c = 2.5 * c;
        s.Copriferro = c;
        s.Bracci = q.tr->BracciStaffe;
        s.TestoInf = q.tr->DescrFerriInf;
        s.TestoSup = q.tr->DescrFerriSup;
        s.TestoStaffe = q.tr->DescrStaffe;
        s.Titolo = q.titolo;
        s.RaggioPiega = r.RaggioPiegatura;
        s.LunghezzaUncino = r.LunghezzaUncino;
        s.AltTitolo = t.AltTitolo;
        s.AltTesto = t.AltTesto;
        s.AltQuote = t.AltQuote;
        b.nSup = q.tr->NumFerriSup;
        b.nInf = q.tr->NumFerriInf;
        b.LunghezzaFerri = q.luce + q.incrocio - 2 * c + Hs;
        b.PesoFerri = PesoFerri(q.tr->DescrFerriInf, b.LunghezzaFerri, 1, t.PesoSpecAcciaio) +
                      PesoFerri(q.tr->DescrFerriSup, b.LunghezzaFerri, 1, t.PesoSpecAcciaio);
        b.LunghezzaStaffa = LunghezzaStaffaPeso(s.B / 2.5, s.H / 2.5, c, s.Bracci, q.A);
        b.NumeroStaffe = NumeroStaffeTavola(q.tr->DescrStaffe, q.luce);
        if (b.NumeroStaffe > 0) {
            const std::string st = rt::trim(q.tr->DescrStaffe);
            b.PesoStaffe = PesoFerri("1" + st.substr(0, st.find('/')), b.LunghezzaStaffa,
                                     s.Bracci * b.NumeroStaffe / 2.0, t.PesoSpecAcciaio);
        }
    }
    return v;
}

DisegnoTavolaForo PartiTavolaForo(const TavolaForo& t, double Ox, double Oy) {
    DisegnoTavolaForo g;
    const DatiForo& d = *t.Dati;
    const RisultatiForo& r = *t.Risultati;
    const double XV1 = Ox + r.XVerticiForo[0], XV4 = Ox + r.XVerticiForo[3];
    const double YV1 = Oy + r.YVerticiForo[0], YV2 = Oy + r.YVerticiForo[1];
    const double xm = (XV1 + XV4) / 2, ym = (YV1 + YV2) / 2;
    const std::array<TraveTavolaForo, 4> travi = TraviTavolaForo(t, Ox, Oy);
    for (int k = 0; k < 4; ++k) {
        int n = 0;
        switch (k) {
            case 0:
                for (double s = XV1 - r.Sin.Base - 20; s <= XV1 + 19.9 && n < 100000; s += 15, ++n) Segno(g, true, s, ym);
                break;
            case 1:
                for (double s = YV2 - 20; s <= YV2 + r.Sup.Base + 10.1 && n < 100000; s += 15, ++n) Segno(g, false, s, xm);
                break;
            case 2:
                for (double s = XV4 - 20; s <= XV4 + r.Des.Base + 19.9 && n < 100000; s += 15, ++n) Segno(g, true, s, ym);
                break;
            default:
                for (double s = YV1 + 20; s >= YV1 - r.Inf.Base - 20.1 && n < 100000; s -= 15, ++n) Segno(g, false, s, xm);
                break;
        }
        const TraveTavolaForo& b = travi[k];
        g.aggiungi(SezioneConFerriForo(b.sezione, b.nSup, b.nInf));
        g.aggiungi(StaffeSezioneForo(b.sezione).d);
    }
    const double a = t.AltTesto;
    auto lab = [&](const char* s, double x, double y) { g.testo(s, x, y, a, 0, 1, 2); };
    lab("A", XV1 - r.Sin.Base - 20, ym + 3);
    lab("A", XV1 + 13, ym + 3);
    lab("T1", XV1 - r.Sin.Base / 2 - 5, (YV1 + 3 * YV2) / 4);
    lab("B", xm + 3, YV2 + r.Sup.Base + 10);
    lab("B", xm + 3, YV2 - 20);
    lab("T2", (XV1 + 3 * XV4) / 4, YV2 + r.Sup.Base / 2 - a / 2);
    lab("C", XV4 - 20, ym + 3);
    lab("C", XV4 + r.Des.Base + 18, ym + 3);
    lab("T3", XV4 + r.Des.Base / 2 - 5, (YV1 + 3 * YV2) / 4);
    lab("D", xm + 3, YV1 - r.Inf.Base - 10);
    lab("D", xm + 3, YV1 + 20);
    lab("T4", (XV1 + 3 * XV4) / 4, YV1 - r.Inf.Base / 2 - a / 2);
    const std::string titolo = "PIANTA CARPENTERIA  Scala 1:50";
    g.testo(titolo, Ox + d.v(kForoLuceSolaioX) / 2 - N(titolo) * 9 / 2, Oy + d.v(kForoLuceSolaioY) + 80, t.AltTitolo,
            0, 1);
    return g;
}

SchedaTavolaForo SchedaDiTavolaForo(const TavolaForo& t, double Ox, double Oy, int k, double fondo) {
    SchedaTavolaForo s;
    const DatiForo& d = *t.Dati;
    RisultatiForo r = *t.Risultati;
    CalcolaNumeroFerri(r);
    const double LXf = d.v(kForoLuceForoX), LYf = d.v(kForoLuceForoY), Hs = d.v(kForoAltezzaSolaio);
    const double LY = LYf + r.Inf.Base + r.Sup.Base, LX = LXf + r.Sin.Base + r.Des.Base;
    const double lunghezze[4] = {LY, LX, LY, LX};
    double X0 = Ox - 50;
    for (int j = 0; j < k; ++j) X0 += lunghezze[j] + 50;
    const double Y0 = Oy - 200, L = lunghezze[k];
    const bool verticale = k % 2 == 0;
    const double a = verticale ? r.Inf.Base : r.Sin.Base, b = verticale ? LYf : LXf,
                 c = verticale ? r.Sup.Base : r.Des.Base;
    s.X0 = X0;
    s.Y0 = Y0;
    s.L = L;
    DisegnoTavolaForo& g = s.d;
    g.testo("TRAVE T" + std::to_string(k + 1), X0 + 25, Y0 + 50, t.AltTitolo, 0, 4, 2);
    g.linea(X0, Y0, X0 + L, Y0, 8, 4);
    g.linea(X0, Y0 - Hs, X0 + L, Y0 - Hs, 8, 4);
    AsseTrattoPunto(g, X0, Y0 - Hs - 10, Y0 + 10, 8, 4);
    AsseTrattoPunto(g, X0 + L, Y0 - Hs - 10, Y0 + 10, 8, 4);
    g.quota(X0, Y0 + 20, X0 + a, Y0 + 20, 1.5, 3.5, "Q_AC", 4);
    g.quota(X0 + a, Y0 + 20, X0 + a + b, Y0 + 20, 1.5, 3.5, "Q_AC", 4);
    g.quota(X0 + a + b, Y0 + 20, X0 + a + b + c, Y0 + 20, 1.5, 3.5, "Q_AC", 4);
    // The crossing beams' axes: dashes of 2 with gaps of 10, upwards.
    for (double x : {X0 + a / 2, X0 + a + b + c / 2}) {
        const double ya = std::min(Y0 - 200, fondo), yb = Y0 - Hs - 15;
        for (double y = ya; y < yb; y += 12) g.linea(x, y, x, std::min(y + 2, yb), 7, 4);
    }
    const int num = t.Armature ? t.Armature->NumFerri : 0;
    switch (k) {
        case 0: s.prima = r.Sup.FineFerriInf + 1, s.ultima = r.Sin.FineFerriInf; break;
        case 1: s.prima = 1, s.ultima = r.Sup.NumFerriSup + r.Sup.NumFerriInf; break;
        case 2: s.prima = r.Inf.FineFerriInf + 1, s.ultima = num; break;
        default: s.prima = r.Sin.FineFerriInf + 1, s.ultima = r.Inf.FineFerriInf; break;
    }
    return s;
}

namespace {

EsitoTavolaForo PassoTavolaForo(const TavolaForo& t, platform::Surface& Picture1, StatoArmature* tabella) {
    EsitoTavolaForo esito;
    auto& d = Disegno;
    ApriTavolaForo(Picture1);
    if (!t.Dati || !t.Risultati || !t.Risultati->Riuscito) return esito;
    const DatiForo& dati = *t.Dati;
    const RisultatiForo& r = *t.Risultati;
    const double Ox = t.XOrigine - dati.v(kForoLuceSolaioX), Oy = t.YOrigine;
    esito.Ox = Ox;
    esito.Oy = Oy;
    const bool ok = rt::run_trapped("05-E.D.D ", [&](int& cl) {
        DisegnaCarpenteriaForo(CalcolaCarpenteriaForo(GeometriaCarpenteriaForoDi(dati, r, t.Lateriz), Ox, Oy));
        cl = 1;
        d.ColoreTesto = 2;
        DisegnaElementiForo(PartiTavolaForo(t, Ox, Oy), "05-E.D.D ");
        cl = 2;
        const TraveForo* travi[4] = {&r.Sin, &r.Sup, &r.Des, &r.Inf};
        // The painter's picture empty before and after the pass: it holds one pass at most.
        struct Vuota {
            platform::Surface* s;
            explicit Vuota(platform::Control* c) : s(dynamic_cast<platform::Surface*>(c)) { svuota(); }
            ~Vuota() { svuota(); }
            void svuota() {
                if (!s) return;
                s->set_auto_redraw(true);
                s->cls();
            }
        } vuota(t.PicMisuraFerri);
        const double Hs = dati.v(kForoAltezzaSolaio);
        for (int k = 0; k < 4; ++k) {
            ++cl;
            d.PicDisegno = &Picture1;
            SchedaTavolaForo s = SchedaDiTavolaForo(t, Ox, Oy, k);
            MisuraSchedaForo& m = esito.Schede[static_cast<std::size_t>(k)];
            const double cima = s.Y0 - Hs - 10;
            m.riquadro = {s.X0 - 25, s.Y0 - 200, s.X0 + s.L + 25, cima};
            std::vector<RigaSchedaForo> righe;
            if (t.Armature && t.PicMisuraFerri)
                righe = RigheSchedaForo(t.Armature->Ferri, s.prima, s.ultima, travi[k]->DescrFerriSup,
                                        travi[k]->DescrFerriInf);
            d.ColoreDis = 12;
            d.ColoreDXF = ColoreDXFForo(2);
            Vista.DisegnoEsecutivo = true;
            Vista.PicArmatura = t.PicMisuraFerri;
            struct Fine {
                ~Fine() { Vista.DisegnoEsecutivo = false; }
            } fine;
            // The editor's beam begins at its origin, the schedule's at X0: a bar keeps its cover
            // at both ends of the elevation.
            const double xoff = s.X0 - t.OrigineXFeTraVert;
            // Each bar's level: its whole drawing (legs, dimensions, labels) just under the one
            // before, so that the sheet does not depend on where the editor shows the bars.
            std::vector<double> livelli;
            PilaScheda pila(cima, kDistaccoFerriScheda);
            for (const RigaSchedaForo& q : righe) {
                if (tabella) tabella->Ferri.EtichettaFe2(q.riga) = q.etichetta;
                const EtichettaSuScheda etichetta(Armature.Ferri, q.riga);
                const std::optional<Riquadro> e =
                    IngombroFerroScheda(rt::trim(t.Armature->Ferri.TipoFerro(q.riga).str()), q.riga, xoff);
                const double dy = pila.Livello(e);
                livelli.push_back(dy);
                if (e) pila.Posa(Riquadro{e->x1, e->y1 + dy, e->x2, e->y2 + dy});
            }
            m.riquadro.y1 = std::min(m.riquadro.y1, pila.Fondo() - kDistaccoFerriScheda);
            s = SchedaDiTavolaForo(t, Ox, Oy, k, m.riquadro.y1);
            Vista.DisegnoEsecutivo = false;
            DisegnaElementiForo(s.d, "05-E.D.D ");
            if (righe.empty()) continue;
            d.ColoreDis = 12;
            d.ColoreDXF = ColoreDXFForo(2);
            Vista.DisegnoEsecutivo = true;
            Vista.CoordMaxFerri = -9999;
            Vista.CoordMinFerri = 0;
            for (std::size_t j = 0; j < righe.size(); ++j) {
                const RigaSchedaForo& q = righe[j];
                Vista.YRifDis = livelli[j] - 58;
                const std::size_t da = Picture1.ops().size();
                const EtichettaSuScheda etichetta(Armature.Ferri, q.riga);
                const FerroDelFoglio ferro;  // its labels know their bar
                DisegnaFerro(rt::trim(t.Armature->Ferri.TipoFerro(q.riga).str()), q.riga, "Long", 1, 0, xoff, 0);
                if (const std::optional<Riquadro> e = IngombroOperazioni(Picture1, da))
                    m.ferri.push_back({q.riga, DiTavola(*e)});
            }
        }
    });
    ChiudiTavolaForo();
    double peso = 0;
    for (const TraveTavolaForo& b : TraviTavolaForo(t, Ox, Oy)) peso += b.PesoFerri + b.PesoStaffe;
    esito.PesoTotaleFerri = peso;
    esito.Riuscito = ok;
    return esito;
}

}  // namespace

EsitoTavolaForo EseguiTavolaForo(const TavolaForo& t, platform::Surface& Picture1, StatoArmature* tabella) {
    // Surveyed first, then drawn with every text at its place, alike on screen, printer and DXF.
    std::vector<Riquadro> punti;
    std::vector<SegmentoFoglio> linee;
    std::vector<TestoFoglio> testi;
    try {
        testi = RilievoFoglio([&](platform::Surface& p) { PassoTavolaForo(t, p, tabella); }, &punti, &linee);
    } catch (...) {
        testi.clear();  // the drawing pass fails as the survey did
    }
    // A schedule bar's lines, its own label's bar too, are crossed by no label that can be placed
    // clear of them: the legs of a bar in two pieces run up through the row of its label.
    for (const TestoFoglio& x : testi)
        for (const SegmentoFoglio& f : x.ferro_foglio)
            for (SegmentoFoglio& l : linee)
                if (l.x1 == f.x1 && l.y1 == f.y1 && l.x2 == f.x2 && l.y2 == f.y2) l.fisso = true;
    std::vector<SpostamentoTesto> spostamenti = PosaTestiFoglio(testi, punti, linee);
    const FoglioPosato posato(std::move(testi), std::move(spostamenti));
    return PassoTavolaForo(t, Picture1, tabella);
}

}  // namespace dunor
