// The allowable-stress report's actions: the thrusts, the stem-foot forces, overturning, sliding
// and bearing with their checks, the soil pressures, the overhang, spur and shelf forces, and the
// global stability with its picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/retaining_wall/report/relazione_ta.h"
#include "runtime/format.h"

namespace dunor {
namespace {

constexpr double kGradi = 180 / std::numbers::pi;

std::string fmt(double v, const char* p) { return rt::format_number(v, p); }
std::string cella(const std::string& valore, int a, int b, int c) {
    return "{\\f1 " + valore + "}" + std::to_string(SpaziCella(a, b, c, valore));
}

bool con_sovraccarico(const DatiMuro& d) {
    for (int i = 1; i <= d.NumLatiProfilo && static_cast<std::size_t>(i) < d.LatoQ.size(); ++i)
        if (d.LatoQ[static_cast<std::size_t>(i)] != 0) return true;
    return false;
}

void tabelle_spinta(ScrittoreRelazioneMuroTA& w) {
    const bool q = con_sovraccarico(w.d);
    const std::string u = w.UMForzaMuro;
    w.titolo_tabella(q ? "Spinta del terreno e del sovraccarico in condizioni statiche"
                       : "Spinta del terreno in condizioni statiche");
    TableCells t(6, 3);
    t(1, 1) = "{\\f1\\fs17 Ubicazione azioni}4";
    t(1, 2) = "{\\f1\\fs17 Mensola verticale}2";
    t(1, 3) = "{\\f1\\fs17 Parete ideale}2";
    t(2, 1) = "{\\f1\\fs17 S\\b0  " + u + "]}8";
    t(3, 1) = "{\\f2\\fs20 a\\f1\\b0  [\xC2\xB0]}8";
    t(4, 1) = "{\\f1\\fs17 h\\dn5\\fs14 S\\dn0\\fs17\\b0  [cm]}7";
    t(5, 1) = "{\\f1\\fs17 S\\dn5\\fs14 h\\dn0\\fs17\\b0  " + u + "]}7";
    t(6, 1) = "{\\f1\\fs17 S\\dn5\\fs14 v\\dn0\\fs17\\b0  " + u + "]}7";
    for (int i = 1; i <= 2; ++i) {
        const RisultatiMuro::SpintaLatoTA& s = w.r.SpinteTA[static_cast<std::size_t>(i)];
        // Each side's thrust at its own inclination: the ideal wall is vertical.
        const std::string v[] = {w.forza(s.Spinta), fmt(s.Inclinazione * kGradi, "0.0000"), fmt(s.Quota * 100, "0"),
                                 w.forza(s.Orizzontale), w.forza(s.Verticale)};
        for (int k = 0; k < 5; ++k) t(k + 2, i + 1) = cella(v[k], 12, 6, 7);
    }
    w.tabella(t, "2420;1500;1500;1500;1500;1500");
    w.acapo(2);

    w.titolo_tabella(q ? "Spinta delle forze d'inerzia e del terreno + sovraccarico in condizioni sismiche"
                       : "Spinta delle forze d'inerzia e del terreno in condizioni sismiche");
    TableCells e(8, 3);
    e(1, 1) = "{\\f1\\fs17 Ubicazione azioni}3";
    e(1, 2) = "{\\f1\\fs17 Mensola verticale}2";
    e(1, 3) = "{\\f1\\fs17 Parete ideale}2";
    e(2, 1) = "{\\f1\\fs17 F\\dn5\\fs14 i\\dn0\\fs17\\b0  " + u + "]}4";
    e(3, 1) = "{\\f1\\fs17 h\\dn5\\fs14 F\\dn8\\fs12 i\\dn0\\fs17\\b0  [cm]}3";
    e(4, 1) = "{\\f1\\fs17 S\\b0  " + u + "]}4";
    e(5, 1) = "{\\f2\\fs20 a\\f1\\b0  [\xC2\xB0]}5";
    e(6, 1) = "{\\f1\\fs17 h\\dn5\\fs14 S\\dn0\\fs17\\b0  [cm]}4";
    e(7, 1) = "{\\f1\\fs17 S\\dn5\\fs14 h\\dn0\\fs17\\b0  " + u + "]}4";
    e(8, 1) = "{\\f1\\fs17 S\\dn5\\fs14 v\\dn0\\fs17\\b0  " + u + "]}4";
    for (int i = 1; i <= 2; ++i) {
        const RisultatiMuro::SpintaLatoTA& s = w.r.SpinteTA[static_cast<std::size_t>(i)];
        const std::string v[] = {w.forza(s.ForzaInerzia),
                                 fmt(s.QuotaForzaInerzia * 100, "0"),
                                 w.forza(s.Incremento + s.Spinta),
                                 fmt(s.Inclinazione * kGradi, "0.0000"),
                                 fmt(s.QuotaSismica * 100, "0"),
                                 w.forza(s.IncrementoOrizzontale + s.Orizzontale),
                                 w.forza(s.IncrementoVerticale + s.Verticale)};
        for (int k = 0; k < 7; ++k) e(k + 2, i + 1) = cella(v[k], 9, 6, 7);
    }
    w.tabella(e, "2220;1100;1100;1100;1100;1100;1100;1100");
    w.acapo(2);
}

// One force or moment line of a block, divided by F in the force format.
void azione(ScrittoreRelazioneMuroTA& w, const char* e, double v, bool momento, bool tab) {
    RigaValoreMuro r;
    r.Etichetta = e;
    if (tab) {
        r.TabST = momento ? 11.675 : 12.1;
        r.TabSI = momento ? 11.65 : 12.075;
    }
    r.UnitaMisura = momento ? w.u_momento() : w.u_forza();
    r.Valore = w.forza(v);
    w.riga(r);
}

void blocco(ScrittoreRelazioneMuroTA& w, const char* titolo) {
    w.grassetto(true);
    w.testo(titolo);
    w.acapo(1);
}

// A safety factor against its code limit: passed with " > ", failed with " < " (bold red,
// counted). Where nothing overturns or slides there is no factor, and nothing to fail.
void coefficiente(ScrittoreRelazioneMuroTA& w, const char* e, const ValoreMuro& k, double limite,
                  const char* testo_limite) {
    RigaValoreMuro r;
    r.Etichetta = e;
    r.TabST = 12.95;
    r.Valore = k ? fmt(*k, "0.000") : "---";
    r.Verifica = true;
    r.Fallisce = k && *k < limite;
    r.SegnoOk = " > ";
    r.SegnoKo = " < ";
    r.Limite = testo_limite;
    w.riga(r);
}

void pressioni(ScrittoreRelazioneMuroTA& w) {
    const RisultatiMuro& r = w.r;
    blocco(w, "Sollecitazioni sul terreno");
    const auto pressione = [&](const char* e, double v, bool tab, bool sempre) {
        RigaValoreMuro p;
        p.Etichetta = e;
        if (tab) p.TabST = 11.25, p.TabSI = 10.975;
        p.UnitaMisura = w.u_tensione();
        p.Valore = sempre || v > 0 ? fmt(v, "0.00") : "0";
        w.riga(p);
    };
    // The record keeps the toe-edge and heel-end pressures: the larger is the maximum.
    pressione("Pressione massima sul terreno (~s_{t,max})", std::max(r.PressioneMax[0], r.PressioneMin[0]), true,
              true);
    pressione("Pressione minima sul terreno (~s_{t,min})", std::min(r.PressioneMax[0], r.PressioneMin[0]), false,
              false);
    RigaValoreMuro c;
    c.Etichetta = "Percentuale di sezione compressa";
    c.TabST = 12.15;
    c.UnitaMisura = "[%] ";
    const double k = r.CompressioneBase[0];
    c.Valore = fmt(k * 100, k == std::trunc(k) ? "0" : "0.00");
    w.riga(c);
    pressione("Pressione sul terreno all'incastro sbalzo a monte (~s_{t,monte})", r.PressioneIncastroMonte[0], true,
              false);
    pressione("Pressione sul terreno all'incastro sbalzo a valle (~s_{t,valle})", r.PressioneIncastroValle[0], false,
              false);
    w.acapo(2);
}

void stabilita_globale(ScrittoreRelazioneMuroTA& w) {
    w.acapo(2);
    // Without a slope check (a basement wall, or one not run) there is nothing to report: a
    // factor of 0 must not read as a failed check.
    if (!w.Stabilita || !w.Stabilita->Condizioni[0].Calcolata) return;
    const CondizionePendio& s = w.Stabilita->Condizioni[0];
    const int vista = w.d.VistaGlobale;
    w.grassetto(true);
    static constexpr const char* kTitoli[] = {"Stabilit\xC3\xA0 globale in condizioni statiche",
                                              "Stabilit\xC3\xA0 globale in condizioni sismiche (Kv>0)",
                                              "Stabilit\xC3\xA0 globale in condizioni sismiche (Kv<0)"};
    static constexpr const char* kSuffissi[] = {"_Stat", "_Sism(+)", "_Sism(-)"};
    if (vista >= 0 && vista <= 2) {
        w.testo(kTitoli[vista]);
        w.acapo(1);
    }
    const auto riga = [&](const char* e, const char* u, const std::string& v, double tab) {
        RigaValoreMuro r;
        r.Etichetta = e;
        r.TabST = tab;
        r.UnitaMisura = u;
        r.Valore = v;
        w.riga(r);
    };
    riga("Ascissa del centro della superficie di scorrimento (X_{c})", "[m] ", fmt(s.XcCritico / 100, "0.00"), 12.2);
    riga("Ordinata del centro della superficie di scorrimento (Y_{c})", "[m] ", fmt(s.YcCritico / 100, "0.00"), 0);
    riga("Larghezza delle strisce (L_{s})", "[cm] ", ValoreDigitato(w.d.AmpiezzaStrisce, "0.0"), 11.975);
    riga("Raggio della superficie di scorrimento (R)", "[m] ", fmt(s.RaggioCritico / 100, "0.00"), 12.2);
    const double gR = w.d.CoeffStatici.GammaR[kVerStabilitaGlobale];
    riga("Coefficiente parziale resistenza a scorrimento globale (~g_{R})", "", fmt(gR, "0.0"), 12.95);
    RigaValoreMuro f;
    f.Etichetta = "Fattore di sicurezza statico del versante (F_{s})";
    f.Valore = fmt(s.FsMin, "0.00");
    f.Verifica = true;
    f.Fallisce = s.FsMin < gR;
    f.SegnoOk = " > ";
    f.SegnoKo = " < ";
    f.Limite = NumeroSemplice(gR);
    w.riga(f);
    w.acapo(1);
    w.centrato();
    w.acapo(1);
    w.immagine_o_segnaposto(std::string(vista >= 0 && vista <= 2 ? kSuffissi[vista] : "") + "_Pendio.bmp");
    w.acapo(1);
    w.sinistra();
    w.box.SetSelFontName("Arial");
    w.acapo(1);
}

}  // namespace

void CapitoloSollecitazioniTA(ScrittoreRelazioneMuroTA& w) {
    const RisultatiMuro& r = w.r;
    const DatiMuro& d = w.d;
    w.titolo_capitolo("2.  SOLLECITAZIONI");
    w.grassetto(false);
    w.box.SetSelUnderline(false);
    tabelle_spinta(w);

    blocco(w, "Sollecitazioni al piede della mensola");
    azione(w, "Momento (M_{piede})", r.MomentoPiedeTA, true, true);
    azione(w, "Sforzo Normale (N_{piede})", r.NormalePiedeTA, false, true);
    azione(w, "Taglio (V_{piede})", r.TaglioPiedeTA, false, false);
    w.acapo(2);

    blocco(w, "Sollecitazioni in fondazione - Ribaltamento");
    azione(w, "Momento ribaltante (M_{R})", r.MomentoRibaltanteTA, true, true);
    azione(w, "Momento stabilizzante (M_{S})", r.MomentoStabilizzanteTA, true, false);
    coefficiente(w, "Coefficiente di sicurezza al ribaltamento (M_{S}/M_{R})", r.CoeffSicurezzaRibaltamento, 1.5,
                 "1,5");
    w.acapo(2);

    blocco(w, "Sollecitazioni in fondazione - Scorrimento");
    azione(w, "Risultante azioni verticali sul terreno (N_{scor})", r.RisultanteVerticale, false, true);
    azione(w, "Risultante azioni orizzontali sul terreno (V_{scor})", r.RisultanteOrizzontale, false, false);
    coefficiente(w, "Coefficiente di sicurezza allo scorrimento ", r.CoeffSicurezzaScorrimento, 1.3, "1,3");
    w.acapo(2);

    blocco(w, "Sollecitazioni in fondazione - Schiacciamento");
    azione(w, "Momento in fondazione (M_{sch})", r.MomentoFondazione, true, true);
    azione(w, "Risultante azioni verticali sul terreno (N_{sch})", r.NormaleFondazione, false, true);
    azione(w, "Risultante azioni taglianti in fondazione (V_{sch})", r.TaglioFondazione, false, false);
    w.acapo(2);

    pressioni(w);

    if (!EMuroGravita(d)) {
        blocco(w, "Sollecitazioni sbalzo a monte");
        azione(w, "Momento sbalzo a monte (M_{monte})", r.MomentoSbalzoMonte[0], true, true);
        azione(w, "Taglio sbalzo a monte (V_{monte})", r.TaglioSbalzoMonte[0], false, true);
        w.acapo(2);
        blocco(w, "Sollecitazioni sbalzo a valle");
        azione(w, "Momento sbalzo a valle (M_{valle})", r.MomentoSbalzoValle[0], true, true);
        azione(w, "Taglio sbalzo a valle (V_{valle})", r.TaglioSbalzoValle[0], false, true);
        w.acapo(2);
        if (d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0) {
            // The force the spur's check takes: the horizontal resultant on the base.
            const double F = r.RisultanteOrizzontale;
            blocco(w, "Sollecitazioni dente di fondazione");
            azione(w, "Momento dente di fondazione (M_{dente})", 0.5 * F * d.LunghezzaSperone / 100, true, true);
            azione(w, "Taglio dente di fondazione (V_{dente})", F, false, true);
            w.acapo(2);
        }
        if (d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0) {
            blocco(w, "Sollecitazioni mensola aerea");
            azione(w, "Momento mensola aerea (M_{ma})", r.MomentoMensolaAereaProgetto, true, true);
            azione(w, "Taglio mensola aerea (V_{ma})", r.TaglioMensolaAereaProgetto, false, true);
            w.acapo(2);
        }
    }
    stabilita_globale(w);
}

}  // namespace dunor
