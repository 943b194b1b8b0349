#include "modules/stair_slab/drawings/disegno_scala.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/stair_slab/analysis/scala_resistenti.h"
#include "modules/stair_slab/drawings/ferri_tavola_scala.h"
#include "modules/stair_slab/drawings/pianta_scala.h"
#include "modules/stair_slab/drawings/scala_diagrammi.h"
#include "platform/ui/constants.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

std::string colore_dxf(int colore) {
    std::string s = std::to_string(colore);
    return s.size() < 6 ? std::string(6 - s.size(), ' ') + s : s;
}

// The primitives of a piece, in order.
void disegna(const ParteScala& p) {
    auto& d = Disegno;
    for (const OpScala& o : p.op) {
        switch (o.tipo) {
            case OpScala::Tipo::Colori:
                if (o.colore >= 0) d.ColoreDis = o.colore;
                d.ColoreDXF = colore_dxf(o.dxf);
                break;
            case OpScala::Tipo::Linea:
                if (o.assolute) {
                    d.UsaCoordAss = 1;
                    d.X1Ass = o.x1, d.Y1Ass = o.y1, d.X2Ass = o.x2, d.Y2Ass = o.y2;
                    Linea(o.colore > 0 ? o.colore : 1);
                    d.UsaCoordAss = 0;
                } else {
                    d.UsaCoordAss = 0;
                    d.X1 = o.x1, d.Y1 = o.y1, d.X2 = o.x2, d.Y2 = o.y2;
                    Linea(o.colore > 0 ? o.colore : 1);
                }
                break;
            case OpScala::Tipo::Tratteggio:
                d.UsaCoordAss = 0;
                LineaTratteggiata(o.x1, o.y1, o.x2, o.y2, o.a, o.b);
                break;
            case OpScala::Tipo::Testo:
                d.TestoDis = o.testo;
                d.AltezzaTesto = o.a;
                d.AngoloTesto = o.b;
                d.XTesto = o.x1;
                d.YTesto = o.y1;
                if (!o.ancora.empty()) {
                    PosizionaTestoQuota(o.testo, o.a, o.b, o.ancora);
                    d.XTesto += Vista.DXTesto;
                    d.YTesto += Vista.DYTesto;
                }
                Testo();
                d.AngoloTesto = 0;
                break;
            case OpScala::Tipo::Punto:
                PuntoPieno(o.x1, o.y1, o.a, 12);
                break;
            case OpScala::Tipo::Quota:
                DisegnaQuota(o.x1, o.y1, o.x2, o.y2, o.a, 5, o.testo, o.valore);
                break;
        }
    }
}

// The sheet draws its dimensions with its own text height; the working option comes back after.
struct AltezzaQuote {
    double prima = OpzioniModulo.AltQuote;
    explicit AltezzaQuote(double h) { OpzioniModulo.AltQuote = h; }
    ~AltezzaQuote() { OpzioniModulo.AltQuote = prima; }
};

void testo(const std::string& t, double x, double y, double h) {
    auto& d = Disegno;
    d.TestoDis = t;
    d.XTesto = x;
    d.YTesto = y;
    d.AltezzaTesto = h;
    d.AngoloTesto = 0;
    Testo();
}

// The bar table swapped for the sheet's own while it stands, however the pass ends.
class TabellaDelFoglio {
public:
    TabellaDelFoglio(FerriLongTab& tabella, FerriLongTab foglio) : tabella_(tabella), altra_(std::move(foglio)) {
        std::swap(tabella_, altra_);
    }
    ~TabellaDelFoglio() { std::swap(tabella_, altra_); }
    TabellaDelFoglio(const TabellaDelFoglio&) = delete;
    TabellaDelFoglio& operator=(const TabellaDelFoglio&) = delete;

private:
    FerriLongTab& tabella_;
    FerriLongTab altra_;  // the one not in use
};

std::string posizioni(const rt::Array<std::string>& a, long x) {
    if (a.size() == 0 || x < a.lbound() || x > a.ubound()) return "";
    return a(x);
}

}  // namespace

GeometriaTavolaScala GeometriaTavolaDaCalcolo(const RisultatiScala& r, const DatiScala& t, double x0, double y0,
                                              double alt_titolo, double alt_testo, double alt_quote, double lateriz) {
    const DatiScala& d = r.Calcolo.dati;
    const ProgettoScala& p = r.Progetto;
    GeometriaTavolaScala g;
    g.X0 = x0, g.Y0 = y0;
    g.L = d.LuceComplessiva;
    g.Ls = t.LuceSbalzoSx, g.Ld = t.LuceSbalzoDx;
    g.LsRun = d.LuceSbalzoSx, g.LdRun = d.LuceSbalzoDx;
    g.F = d.LucePianerottoloSx, g.J = d.LuceRampa, g.K = d.LucePianerottoloDx;
    g.bs = d.BaseTraveAppoggioSx, g.hs = d.AltezzaTraveAppoggioSx;
    g.bd = d.BaseTraveAppoggioDx, g.hd = d.AltezzaTraveAppoggioDx;
    g.rs = std::max(g.Ls, g.bs / 2), g.rd = std::max(g.Ld, g.bd / 2);
    g.h = d.AltezzaSolaio, g.s = d.SpessoreSoletta, g.e = d.DislivelloPianerottoli;
    g.N = static_cast<int>(std::lround(d.NumGradini));
    g.P = d.PedataGradino, g.Q = std::fabs(d.AlzataGradino);
    g.B = d.LarghezzaRampa, g.c = d.Copriferro, g.f = p.DistanzaArmature;
    g.alfa = p.AngoloRampa, g.beta = p.AngoloBisettrice;
    g.ArmRipartizione = p.ArmRipartizione;
    g.S = PassoRipartitoriScala(p.ArmRipartizione).value_or(p.PassoRipartizione);
    g.Alleggerito = d.SolaioAlleggerito == 1;
    g.Lt = d.LarghezzaTravetto, g.Lp = d.LarghezzaPignatte, g.Interasse = d.InterasseTravetti;
    g.Nt = d.NumTravetti;
    g.D = lateriz > 0 ? lateriz : 25;
    g.GSx1 = p.AscissaGinocchioSx1, g.GSx2 = p.AscissaGinocchioSx2;
    g.GDx1 = p.AscissaGinocchioDx1, g.GDx2 = p.AscissaGinocchioDx2;
    g.ISx = p.AscissaIncrocioSx, g.IDx = p.AscissaIncrocioDx;
    g.InizioFerSag = p.InizioFerSag, g.FineFerSag = p.FineFerSag;
    g.ArmFerInf = p.ArmFerInf, g.ArmFerSag = p.ArmFerSag, g.ArmFerSup = p.ArmFerSup;
    g.ArmFerMolS = p.ArmFerMolS, g.ArmFerMolD = p.ArmFerMolD;
    g.ArmFerAppS = p.ArmFerAppS, g.ArmFerAppD = p.ArmFerAppD;
    g.ArmFerInfAppS = p.ArmFerInfAppS, g.ArmFerInfAppD = p.ArmFerInfAppD;
    g.AscissaMomentoMaxPos = p.Verifiche.AscissaMomentoMaxPos;
    g.AltTitolo = alt_titolo, g.AltTesto = alt_testo, g.AltQuote = alt_quote;
    return g;
}

namespace {

EsitoTavolaScala disegna_tavola(const TavolaScala& t, platform::Surface& Picture1) {
    const RisultatiScala& r = *t.Risultati;
    const ProgettoScala& pr = r.Progetto;
    StatoArmature& a = *t.Armature;
    auto& d = Disegno;
    EsitoTavolaScala e;
    TotaliDisegnoScala& tot = e.Totali;
    int cl = 0;
    const AltezzaQuote quote(t.AltQuote);
    try {
        // 1. Start: every pass draws the same sheet from the origin the view set-up saved.
        Vista.XOrigine = Vista.XOrigineSalv;
        Vista.YOrigine = Vista.YOrigineSalv;
        d.PicDisegno = &Picture1;
        Picture1.cls();
        Picture1.set_draw_width(1);
        d.ColoreTesto = 2;
        d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
        Picture1.scale(-248, 522, 884, 1384);
        d.UsaCoordAss = 0;
        Picture1.set_fill_color(platform::qb_color(12));
        Picture1.set_fill_style(platform::FillStyle::Solid);
        e.Geometria = GeometriaTavolaDaCalcolo(r, *t.Dati, t.Vista->OrigineArm[1], Vista.YOrigine, t.AltTitolo,
                                               t.AltTesto, t.AltQuote, t.Lateriz);
        if (t.Materiali.PesoSpecAcciaio > 0) e.Geometria.PesoSpecAcciaio = t.Materiali.PesoSpecAcciaio;
        const GeometriaTavolaScala& g = e.Geometria;
        const double X0 = g.X0, Y0 = g.Y0, L = g.L, sc = pr.ScalaMomentiDisegno;
        cl = 1;

        IngressoPosizioniTavola ip;
        ip.Y0 = Y0;
        ip.MomentoMaxAss = pr.MomentoMaxCampata;
        ip.TaglioMax = r.TaglioMax, ip.TaglioMaxNeg = r.TaglioMaxNeg;
        ip.ScalaMomenti = sc;
        ip.Dislivello = g.e;
        ip.DistanzaArmature = g.f;
        ip.VuotaInfAppS = g.ArmFerInfAppS.empty(), ip.VuotaAppS = g.ArmFerAppS.empty(), ip.VuotaMolS = g.ArmFerMolS.empty();
        ip.VuotaInfAppD = g.ArmFerInfAppD.empty(), ip.VuotaAppD = g.ArmFerAppD.empty(), ip.VuotaMolD = g.ArmFerMolD.empty();
        const PosizioniTavola pos = e.Posizioni = PosizioniTavolaScala(ip);
        const double Yb = pos.YBase;
        if (!(g.S > 0)) rt::raise(rt::kInvalidCall, "distribution bars without a spacing: \"" + g.ArmRipartizione + "\"");

        // 2. The moment block: the scheme, the design moment, the resisting moment of the bars.
        disegna(SchemaStaticoScala(g, Y0));
        Diagramma_Momento(r, X0, Y0, sc);
        cl = 2;
        {
            const ScalaResistente s = ScalaResistenteDa(r, t.Materiali, X0);
            const InviluppoResistente inv = MomentoResistenteScala(s, a);
            const DisegnoEsecutivoAttivo esecutivo;
            d.ColoreDis = 3;
            d.ColoreDXF = colore_dxf(2);
            DisegnaInviluppo(SegmentiInviluppo(inv, sc, Y0), nullptr, true);
        }
        d.UsaCoordAss = 0;
        cl = 3;

        // 3. The shear block.
        disegna(SchemaStaticoScala(g, pos.YTaglio));
        Diagramma_Taglio(r, X0, pos.YTaglio, sc);
        cl = 4;

        // 5. The bar schedule, and the bars' steel: the table holds one joist's bars of a
        // lightened slab, the whole flight's of a solid one.
        {
            const DisegnoEsecutivoAttivo esecutivo;
            d.ColoreDis = 12;
            d.ColoreDXF = colore_dxf(1);
            Vista.CoordMaxFerri = -9999;
            Vista.CoordMinFerri = 0;
            // The schedule's reference is laid out from a moment axis at 0: taken from the sheet's
            // own axis, it stays under the section wherever the view set-up put that axis.
            Vista.YRifDis = Y0 + pos.YRifArm;
            Vista.PicArmatura = t.PicArm6;
            // The painter reads the bar table: the sheet's own rows and labels in it for the
            // pass (their lengths and labels brought up to date as it draws them), the editor's
            // back after.
            const TabellaDelFoglio foglio(a.Ferri, FerriFoglioScala(a.Ferri, a.NumFerri, *t.Vista, r.Calcolo.dati));
            const int volte = g.Alleggerito ? std::max(g.Nt, 1) : 1;
            for (int i = 1; i <= a.NumFerri; ++i) {
                {
                    const FerroDelFoglio ferro;  // its labels know their bar
                    DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", t.Vista->ScalaDisegnoArm, g.alfa);
                }
                tot.PesoFerriPrincipali += PesoFerroTavolaScala(a.Ferri, i, volte, g.PesoSpecAcciaio);
            }
        }
        tot.PesoTotaleFerri = tot.PesoFerriPrincipali;
        d.UsaCoordAss = 0;
        cl = 5;

        // 6. The dashed support axes.
        d.ColoreDis = 8;
        d.ColoreDXF = colore_dxf(7);
        for (const auto& [x, y, lunghezza] : {std::tuple{X0, pos.YAsseSx, pos.LunghezzaAsseSx},
                                              std::tuple{X0 + L, pos.YAsseDx, pos.LunghezzaAsseDx}})
            for (const TrattoAsse& q : TrattiAsseAppoggio(y, lunghezza)) LineaTavola(x, q.alto, x, q.basso);
        cl = 6;

        // 7. Section A-A, first half: outline, main bars, the distribution and edge dots (and the
        // lightened slab's rib, whose place the formwork plan fixes).
        const CarpenteriaScala carp = e.Carpenteria = g.Alleggerito ? CampiCarpenteria(g) : CarpenteriaScala{};
        disegna(ContornoSezioneScala(g, X0, Yb));
        disegna(FerriPrincipaliSezione(g, Yb));
        const RipartitoriSezioneScala punti = PuntiSezioneScala(g, X0, Yb);
        disegna(DisegnoPuntiSezione(punti));
        tot.NumRipartitori = punti.NumRipartitori;
        if (g.Alleggerito) disegna(NervaturaSezioneAA(g, carp, Yb));
        cl = 7;

        // 8. Titles and scales (a centred text starts half its width of 0.9 h a character left).
        d.ColoreTesto = 2;
        d.ColoreDXF = colore_dxf(3);
        {
            const double h = g.AltTitolo;
            const std::string titolo = "SCALA IN C.A. A SOLETTA RAMPANTE";
            const double xt = X0 + L / 2 - static_cast<double>(rt::len(titolo)) * 0.9 * h / 2;
            const double yt = Y0 + 1.6 * pr.MomentoMaxCampata / sc;
            testo(titolo, xt, yt, h);
            testo("Rapp. Lunghezze 1:50", xt, yt - 20, h);
            const std::string um = t.UMForza.size() > 1 && t.UMForza[0] == '[' ? t.UMForza.substr(1) : t.UMForza;
            const std::string s = rt::trim(rt::number_text(sc));
            testo("MOMENTO", X0 - g.rs - 110, Y0, h);
            testo("1 cm =" + s + " " + um + "m", X0 - g.rs - 110, Y0 - 20, h);
            testo("TAGLIO", X0 - g.rs - 110, pos.YTaglio, h);
            testo("1 cm =" + s + " " + um, X0 - g.rs - 110, pos.YTaglio - 20, h);
        }
        cl = 8;

        // 9. Section A-A, second half: title, labels, the distribution and edge bars' steel, the
        // dimensions of a solid slab.
        const ParteScala note = NoteSezioneScala(g, Yb, punti);
        disegna(note);
        tot.PesoTotaleFerri += note.Peso;
        disegna(QuoteSezioneScala(g, Yb));
        cl = 9;

        // 10. The plan.
        IngressoPiantaScala pi;
        pi.X0 = X0, pi.Y0 = Y0, pi.L = L, pi.Ls = g.Ls, pi.Ld = g.Ld, pi.bs = g.bs, pi.bd = g.bd;
        pi.F = g.F, pi.J = g.J, pi.N = g.N, pi.P = g.P, pi.B = g.B, pi.Ascendente = g.e > 0;
        pi.AltezzaTesto = g.AltTitolo;
        const PiantaScala pianta = GeometriaPiantaScala(pi);
        DisegnaPiantaScala(pianta, g.AltTitolo);
        cl = 10;

        // 11. The cross-section block.
        const double xp = pianta.xp, k = 2.5;
        if (g.Alleggerito) {
            disegna(PiantaCarpenteria(g, carp));
            const ParteScala bb = SezioneBB(g, carp, Yb);
            disegna(bb);
            tot.PesoTotaleFerri += bb.Peso;
            tot.NumLaterizi = carp.NumLaterizi;
            tot.LarghezzaTravettoRipartizione = carp.LarghezzaTravettoRipartizione;
            cl = 11;
            const double xc = xp + 50, yc = (g.e > 0 ? Yb : Yb + g.e) - 150;
            d.ColoreDis = 4;
            d.ColoreDXF = colore_dxf(2);
            testo("Sez. C-C  Rapp. 1:20", xc + 50, yc + k * g.h + 30, g.AltTitolo);
            disegna(SezioneTravettiScala(g, xc, yc));
        } else {
            const double xc = xp + 50, yc = Y0 - g.B - 300;
            d.ColoreDis = 4;
            d.ColoreDXF = colore_dxf(2);
            testo("Sez. trasversale  Rapp. 1:20", xc + 10, yc + k * g.h + 50, g.AltTitolo);
            testo("(X=" + std::to_string(g.AscissaMomentoMaxPos) + " cm)", xc + 10, yc + k * g.h + 35, g.AltTitolo);
            cl = 12;
            const long xs = std::lround(t.Vista->OrigineArm[1] + g.AscissaMomentoMaxPos);
            const SezioniVerificaTab& sv = a.SezioniVerifica;
            disegna(SezioneTrasversaleScala(g, xc, yc, posizioni(sv.PosizioniInfX, xs), posizioni(sv.PosizioniSupX, xs)));
        }
        cl = 13;
    } catch (const rt::Error& err) {
        Vista.DisegnoEsecutivo = false;
        d.UsaCoordAss = 0;
        rt::log_trapped_error("09-EDD ", cl, err.number(), err.description());
        throw;
    } catch (const std::exception& err) {
        Vista.DisegnoEsecutivo = false;
        d.UsaCoordAss = 0;
        rt::log_trapped_error("09-EDD ", cl, rt::kInvalidCall, err.what());
        throw rt::Error(rt::kInvalidCall, std::string("09-EDD cl: ") + std::to_string(cl) + " " + err.what());
    }
    d.UsaCoordAss = 0;
    tot.Validi = true;
    return e;
}

}  // namespace

EsitoTavolaScala EseguiTavolaScala(const TavolaScala& t, platform::Surface& Picture1) {
    if (!t.Risultati || !t.Dati || !t.Armature || !t.Vista || !t.Risultati->Riuscito)
        rt::raise(rt::kInvalidCall, "EseguiTavolaScala: no stair to draw");
    // A short flight with many bars crowds the schedule and the section: the texts are kept
    // apart as on every module's sheet (surveyed first, then drawn at their places), each bar's
    // labels knowing their bar, so that they are not left across another one.
    return DisegnaTavolaPosata(Picture1, [&](platform::Surface& p) { return disegna_tavola(t, p); });
}

}  // namespace dunor
