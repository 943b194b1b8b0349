// The plane frame's limit-state report: the driver, its opening chapters and the load tables.
#include "modules/plane_frame/report/telaio_relazione_sl.h"

#include "common/report/legami_materiali.h"
#include "modules/plane_frame/drawings/telaio_anteprima.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kTag = "16-CFR.SL ";

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double elemento(const TabellaCalcolo& a, int i, int j) {
    return u(i) < a.size() && u(j) < a[u(i)].size() ? a[u(i)][u(j)] : 0.0;
}
double immesso(const TabellaTelaio& a, int i, int j) {
    return u(i) < a.size() && u(j) < a[u(i)].size() ? V(a[u(i)][u(j)]) : 0.0;
}
std::string F0(double v) { return rt::format_number(v, "0"); }

class RelazioneSL : public ScrittoreTelaio {
public:
    RelazioneSL(platform::RichTextBox& box, const ContestoRelazioneTelaio& c) : ScrittoreTelaio(box, c, kTag), m(c.MaterialiRun) {}
    const MaterialiCalcolo& m;
    RelazioneSLTelaio out;

    // The sketch of the frame as the preview draws it, saved where the report takes it from.
    void schema() {
        if (!c.Dati) return;
        platform::Surface s(600, 600);
        DisegnaAnteprimaTelaio(s, *c.Dati);
        const std::string file = cornice.PercorsoLavori + "\\Img\\" + cornice.NomeFileBase + "_Schema.png";
        out.Schema = s.save_png(rt::map_path(file).string());
    }

    void apertura() {
        inizio();
        tab(40);
        centrato();
        grassetto(true);
        dimensione(11);
        const std::string t = cornice.TitoloModulo.empty() ? std::string("Telaio Piano") : cornice.TitoloModulo;
        testo(rt::ucase(t) + " IN C.A. ");
        acapo(5);
        sinistra();
        grassetto(false);
        testo("Elaborazioni eseguite secondo le norme italiane " + NormaTelaio(m.Fyk));
        acapo(1);
        testo("col metodo semiprobabilistico agli Stati Limite.");
        acapo(2);
    }

    void legami() {
        grassetto(true);
        testo("Diagrammi costitutivi dei materiali:");
        acapo(2);
        relazione::LegameCalcestruzzo(*this, m);
        acapo(1);
        relazione::LegameAcciaio(*this, m);
        acapo(2);
        grassetto(false);
    }

    void figura_schema() {
        centrato();
        acapo(1);
        immagine("_Schema.png");
        acapo(1);
        dimensione(8);
        testo("Schema Telaio");
        acapo(1);
        sinistra();
        acapo(1);
    }

    void dati() {
        dimensione(11);
        testo("DATI GEOMETRICI ED ELASTICI");
        acapo(2);
        linea(-25, "Copriferro", "[cm] ", W(m.Copriferro));
        linea(10, "Coeff. di omogeneizzazione", "", F(m.CoeffOmog, "0"), 2);
        linea(10, "Classe del calcestruzzo", "", m.ClasseCls);
        linea_pedice(TS(), "Resistenza caratteristica cubica (R", "ck", ")", cornice.UMForza + "/cm\xC2\xB2]",
                     rt::number_text(m.Rck));
        linea_pedice(TS(), "Resistenza caratteristica cilindrica (f", "ck", ")", Ucm2(), W(m.Fck));
        linea_pedice(TS(), "Resistenza di calcolo del cls (f", "cd", ")", Ucm2(), W(m.Fcd), 2);
        linea(10, "Tipo di acciaio", "", m.TipoAcciaio);
        linea_pedice(TS(), "Tensione caratteristica di snervamento (f", "yk", ")", Ucm2(), W(m.Fyk));
        linea_pedice(TS(), "Resistenza di calcolo dell'acciaio (f", "yd", ")", Ucm2(), W(m.Fyd));
        acapo(2);
    }

    void geometria() {
        TabelleGeometriaTelaio();
        acapo(2);
        TabellaGeometriaPilastri();
    }

    void carichi() {
        const TelaioCalcolo& t = r.Telaio;
        const auto apri = [&](const char* s) {
            acapo(2);
            titolo(std::string("   ") + s, 3);
        };
        if (t.CarichiVerticali == 1) {
            apri("CARICHI VERTICALI");
            tabella(" - Carichi verticali distribuiti", TabellaCarichiVerticaliSL(c, Nomi, UnitaTabelle.UMForza),
                    "1670;1650;1650;1650;1650;1650");
        }
        if (t.CarichiNodali == 1) {
            apri("MOMENTI NEI NODI");
            tabella(" - Momenti concentrati nei nodi", TabellaMomentiNodiSL(c, Nomi, UnitaTabelle.UMForza), "2480;2480;2480;2480");
        }
        if (t.CarichiOrizzontali == 1) {
            apri("FORZE ORIZZONTALI");
            tabella(" - Forze orizzontali sui traversi", TabellaForzeOrizzontaliSL(c, UnitaTabelle.UMForza), "3300;3310;3310", 0);
        }
    }

    void legenda() {
        const auto riga = [&](const char* a, const char* b, const char* dopo) {
            dimensione(7);
            testo("  G");
            ScriviPedice(font(), box, a, "", 5.0);
            testo(", Q");
            ScriviPedice(font(), box, b, "", 5.0);
            testo(dopo);
            acapo(1);
        };
        dimensione(4);
        acapo(1);
        riga("k", "k", ": valori caratteristici delle azioni permanente e variabile.");
        riga("d", "d", ": valori di calcolo delle azioni permanente e variabile.");
        acapo(2);
        dimensione(11);
    }

    void spostamenti() {
        titolo("SPOSTAMENTO DEGLI IMPALCATI", 3);
        tabella(" - Spostamento degli impalcati", TabellaSpostamentiTelaio(r), kLarghezzeSpostamenti, 4);
    }

    void sollecitazioni() {
        titolo("CARATTERISTICHE DI SOLLECITAZIONE NELLE TRAVI", 2);
        TabellaSollecitazioniTravi();
        acapo(2);
        titolo("CARATTERISTICHE DI SOLLECITAZIONE NEI PILASTRI", 2);
        TabellaSollecitazioniPilastri();
        acapo(3);
    }
};

}  // namespace

std::string NormaTelaio(double Fyk) { return Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)"; }

TableCells TabellaCarichiVerticaliSL(const ContestoRelazioneTelaio& c, const std::vector<std::string>& nomi,
                                     const std::string& UMForza) {
    const TelaioCalcolo& t = c.Risultati->Telaio;
    const std::string uq = UMForza + "/m]";
    return TabellaGruppiTelaio({{"Trave", 8, "[estremi]", 7},
                                {"Piano", 9, "[n.]", 11},
                                {"G\\fs12\\dn5 k,perm.", 8, uq, 9},
                                {"Q\\fs12\\dn5 k,var.", 9, uq, 9},
                                {"G\\fs12\\dn5 d,perm.", 8, uq, 9},
                                {"Q\\fs12\\dn5 d,var.", 9, uq, 9}},
                               t.NumCampate, t.NumImpalcati, [&](int k, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeTraveTabella(nomi, k), 3, 4, 13},
                                           {F0(j), 3, 4, 13},
                                           {F0(c.Dati ? immesso(c.Dati->CaricoPermTrave, j, k) : 0), 3, 4, 13},
                                           {F0(c.Dati ? immesso(c.Dati->CaricoVarTrave, j, k) : 0), 3, 4, 13},
                                           {F0(1000 * elemento(t.CaricoPermTrave, j, k)), 3, 4, 13},
                                           {F0(1000 * elemento(t.CaricoVarTrave, j, k)), 7, 8, 13}};
                               });
}

TableCells TabellaMomentiNodiSL(const ContestoRelazioneTelaio& c, const std::vector<std::string>& nomi,
                                const std::string& UMForza) {
    const TelaioCalcolo& t = c.Risultati->Telaio;
    const std::string um = UMForza + "\\'b7m]";
    // The design moment is headed by the design action's sign (Gd).
    return TabellaGruppiTelaio({{"Ritto", 16, "[n.]", 18},
                                {"Piano", 17, "[n.]", 19},
                                {"M\\fs12\\dn5 caratt.\\fs17\\dn0 (G\\fs12\\dn5 k\\fs17\\dn0 )", 12, um, 16},
                                {"M\\fs12\\dn5 calcolo\\fs17\\dn0 (G\\fs12\\dn5 d\\fs17\\dn0 )", 12, um, 16}},
                               t.NumPilastri, t.NumImpalcati, [&](int p, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeRittoTabella(nomi, p), 4, 5, 20},
                                           {F0(j), 4, 5, 21},
                                           {F0(c.Dati ? immesso(c.Dati->MomentoNodo, j, p) : 0), 4, 5, 20},
                                           {F0(1000 * elemento(t.MomentoNodo, j, p)), 4, 5, 20}};
                               });
}

TableCells TabellaForzeOrizzontaliSL(const ContestoRelazioneTelaio& c, const std::string& UMForza) {
    const TelaioCalcolo& t = c.Risultati->Telaio;
    const std::string uf = UMForza + "]";
    return TabellaGruppiTelaio({{"Piano", 22, "[n.]", 25},
                                {"F\\fs12\\dn5 caratt.\\fs17\\dn0 (G\\fs12\\dn5 k\\fs17\\dn0 )", 19, uf, 24},
                                {"F\\fs12\\dn5 calcolo\\fs17\\dn0 (G\\fs12\\dn5 d\\fs17\\dn0 )", 19, uf, 24}},
                               1, t.NumImpalcati, [&](int, int j) -> std::vector<CellaValoreTelaio> {
                                   const double k = c.Dati && u(j) < c.Dati->ForzaOrizzontale.size()
                                                        ? V(c.Dati->ForzaOrizzontale[u(j)])
                                                        : 0;
                                   const double d = u(j) < t.ForzaOrizzontale.size() ? 1000 * t.ForzaOrizzontale[u(j)] : 0;
                                   return {{F0(j), 4, 5, 27}, {F0(k), 4, 5, 27}, {F0(d), 4, 5, 27}};
                               });
}

RelazioneSLTelaio CreaFileRTF_SL_Telaio(platform::RichTextBox& box, const ContestoRelazioneTelaio& c) {
    if (!c.Risultati || !c.Risultati->Riuscito || c.Risultati->Telaio.MetodoCalcolo != 1) {
        RelazioneSLTelaio out;
        out.Esito = RelazioneSenzaCalcolo(box, c, "manca un calcolo riuscito agli stati limite.");
        return out;
    }
    RelazioneSL w(box, c);
    w.passo(1, [&] { w.schema(); });
    w.passo(4, [&] { w.apertura(); });
    w.passo(8, [&] { w.legami(); });
    w.passo(9, [&] { w.figura_schema(); });
    w.passo(10, [&] { w.dati(); });
    w.passo(11, [&] { w.geometria(); });
    w.passo(12, [&] { w.carichi(); });
    w.passo(13, [&] { w.legenda(); });
    w.passo(14, [&] { w.spostamenti(); });
    w.passo(15, [&] { w.sollecitazioni(); });
    w.passo(16, [&] { w.out.Travi = CapitoloTraviSL(w); });
    w.passo(17, [&] { w.out.Pilastri = CapitoloPilastriSLTelaio(w); });
    w.passo(19, [&] { w.out.Computo = CapitoloComputoMaterialiTelaio(w); });
    w.passo(20, [&] { w.acapo(3); });
    RelazioneSLTelaio out = w.out;
    out.Tabelle = w.Tabelle;
    out.Esito = w.concludi();
    return out;
}

}  // namespace dunor
