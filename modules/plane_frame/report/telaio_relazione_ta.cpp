// The plane frame's allowable-stress report: the driver and its chapters.
#include "modules/plane_frame/report/telaio_relazione_ta.h"

#include <cmath>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kTag = "16-CFR.TA ";

std::size_t u(int i) { return static_cast<std::size_t>(i); }

class RelazioneTA : public ScrittoreTelaio {
public:
    RelazioneTA(platform::RichTextBox& box, const ContestoRelazioneTelaio& c) : ScrittoreTelaio(box, c, kTag), m(c.MaterialiRun) {}

    const MaterialiCalcolo& m;
    RelazioneTATelaio out;

    void apertura() {
        inizio();
        tab(40);
        centrato();
        grassetto(true);
        dimensione(12);
        const std::string t = cornice.TitoloModulo.empty() ? std::string("Telaio Piano") : cornice.TitoloModulo;
        testo(rt::ucase(t) + " IN C.A. ");
        acapo(2);
        testo("Metodo di verifica: Tensioni Ammissibili");
        acapo(1);
    }

    void dati() {
        sinistra();
        grassetto(false);
        acapo(3);
        dimensione(11);
        testo("DATI GEOMETRICI ED ELASTICI");
        acapo(2);
        linea(10, "Coeff. di omogeneizzazione", "", F(m.CoeffOmog, "0"));
        linea(-25, "Copriferro", "[cm] ", W(m.Copriferro), 2);
        linea(10, "Classe del calcestruzzo", "", m.ClasseCls);
        linea(TS(), "Resistenza caratteristica cubica", Ucm2(), F(m.Rck, "0"));
        linea(TS(), "Tensione ammissibile del cls", Ucm2(), W(m.SigmaCAmm));
        linea(TS(), "Tensione ammissibile dell'acciaio", Ucm2(), W(m.SigmaFeAmm));
        linea(TS(), "Tensione tang. minima da taglio", Ucm2(), F(m.TauC0, "0.0"));
        linea(TS(), "Tensione tang. massima da taglio", Ucm2(), F(m.TauC1, "0.0"));
        linea(TS(), "Tensione tang. da taglio e torsione", Ucm2(), F(m.TauTorsione, "0.0"));
        acapo(2);
    }

    void geometria_pilastri() {
        titolo("   GEOMETRIA DEI PILASTRI E PESO PROPRIO", 3);
        tabella(" - Geometria dei pilastri e peso proprio", TabellaGeometriaPilastriTA(r, Nomi, UnitaTabelle),
                kLarghezzeGeometriaPilastriTA);
    }

    // The loads as the run's copy holds them, in kg/m, kg m and kg.
    void carichi() {
        const TelaioCalcolo& t = r.Telaio;
        const int ni = t.NumImpalcati, np = t.NumPilastri, nc = t.NumCampate;
        const auto v = [](const TabellaCalcolo& a, int i, int j) {
            return u(i) < a.size() && u(j) < a[u(i)].size() ? 1000 * a[u(i)][u(j)] : 0.0;
        };
        const auto apri = [&](const char* s) {
            acapo(2);
            titolo(std::string("   ") + s, 3);
        };
        const std::string uf = UnitaTabelle.UMForza;
        if (t.CarichiVerticali == 1) {
            apri("CARICHI VERTICALI");
            const TableCells T = TabellaGruppiTelaio(
                {{"Trave", 14, "[estremi]", 13},
                 {"Piano", 15, "[n.]", 17},
                 {"Q\\fs12\\dn5 perm.", 14, uf + "/m]", 15},
                 {"Q\\fs12\\dn5 acc.", 15, uf + "/m]", 15}},
                nc, ni, [&](int k, int j) -> std::vector<CellaValoreTelaio> {
                    return {{NomeTraveTabella(Nomi, k), 3, 4, 19},
                            {F(j, "0"), 3, 4, 19},
                            {F(v(t.CaricoPermTrave, j, k), "0"), 3, 4, 19},
                            {F(v(t.CaricoVarTrave, j, k), "0"), 3, 4, 19}};
                });
            tabella(" - Carichi verticali", T, "2460;2460;2500;2500");
        }
        if (t.CarichiNodali == 1) {
            apri("MOMENTI NEI NODI");
            const TableCells T = TabellaGruppiTelaio(
                {{"Ritto", 22, "[n.]", 24}, {"Piano", 22, "[n.]", 24}, {"Momento", 17, uf + "\\'b7m]", 21}}, np, ni,
                [&](int i, int j) -> std::vector<CellaValoreTelaio> {
                    return {{NomeRittoTabella(Nomi, i), 4, 5, 26}, {F(j, "0"), 4, 5, 26}, {F(v(t.MomentoNodo, j, i), "0"), 4, 5, 25}};
                });
            tabella(" - Momenti concentrati nei nodi", T, "3300;3300;3320");
        }
        if (t.CarichiOrizzontali == 1) {
            apri("FORZE ORIZZONTALI");
            const TableCells T = TabellaGruppiTelaio(
                {{"Piano", 34, "[n.]", 36}, {"Forza", 34, uf + "]", 36}}, 1, ni, [&](int, int j) -> std::vector<CellaValoreTelaio> {
                    const double f = u(j) < t.ForzaOrizzontale.size() ? 1000 * t.ForzaOrizzontale[u(j)] : 0;
                    return {{F(j, "0"), 4, 5, 39}, {F(f, "0"), 4, 5, 39}};
                });
            tabella(" - Forze orizzontali sui traversi", T, "4920;5000");
        }
    }

    void spostamenti() {
        acapo(2);
        titolo("SPOSTAMENTO DEGLI IMPALCATI", 3);
        tabella(" - Spostamento degli impalcati", TabellaSpostamentiTelaio(r), kLarghezzeSpostamenti);
    }

    void sollecitazioni() {
        acapo(3);
        titolo("CARATTERISTICHE DI SOLLECITAZIONE NELLE TRAVI", 2);
        TabellaSollecitazioniTravi();
        acapo(2);
        titolo("CARATTERISTICHE DI SOLLECITAZIONE NEI PILASTRI", 2);
        TabellaSollecitazioniPilastri();
    }

    // A stress line against its limit: " < " or, failed, " > " bold and light red, counted.
    void tensione(const std::string& etichetta, double valore, double limite, int dopo = 1) {
        const bool fallita = valore > limite;
        verifica(fallita);
        linea(TS(), etichetta, Ucm2(), F(valore, "0.0") + segno + W(limite), dopo);
        out.Tensioni.push_back({etichetta, valore, limite, fallita});
    }

    void massimi_travi() {
        const ProgettoTelaio& p = r.Progetto;
        acapo(3);
        titolo("MASSIME SOLLECITAZIONI E ARMATURE NELLE TRAVI", 3);
        linea(TM(), "Momento massimo positivo " + LuogoTraveTelaio(p.PosMomentoCampataMax), Um(), F(p.MomentoCampataMax, "0.0"));
        linea(TM(), "Momento massimo negativo " + LuogoAppoggioTelaio(p.PosMomentoNodoMax), Um(), F(p.MomentoNodoMax, "0.0"));
        linea(TV(), "Taglio massimo " + LuogoAppoggioTelaio(p.PosTaglioMax), U(), F(p.TaglioMax, "0.0"));
        linea(-28, "Abbassamento massimo " + LuogoTraveTelaio(p.PosFrecciaMax), "[mm] ", F(p.FrecciaMax, "0.00"));
        const std::string cm2 = "[cm\xC2\xB2] ";
        linea(-32, "Armatura massima inferiore " + LuogoTraveTelaio(p.PosMomentoCampataMax), cm2, F(p.AreaCampataMax, "0.0"));
        linea(-32, "Armatura massima superiore " + LuogoAppoggioTelaio(p.PosMomentoNodoMax), cm2, F(p.AreaNodoMax, "0.0"));
        if (p.AreaPiegatiMax == 0)
            linea(-32, "Armatura massima ferri di parete", cm2, F(p.AreaPiegatiMax, "0.0"), 2);
        else
            linea(-32, "Armatura massima di parete " + LuogoTraveTelaio(p.PosAreaPiegatiMax), cm2, F(p.AreaPiegatiMax, "0.0"));
        linea(10, "Diametro e passo minimo staffe ", "",
              std::string(rt::kDiameterSign) + std::to_string(p.DiametroStaffe) + "/" + rt::number_text(p.PassoStaffeTaglioMax) + "cm",
              2);
        // The span places name the beam: a place at the last column line names the beam before it.
        const auto campata = [&](const std::string& pos) {
            PosizioneTelaio q = LeggiPosizioneTelaio(pos);
            if (!q.Valida) return std::string();
            if (q.Primo == r.Telaio.NumPilastri) --q.Primo;
            return LuogoTraveTelaio(std::to_string(q.Primo) + "," + std::to_string(q.Piano));
        };
        tensione("Tensione massima nel cls " + LuogoAppoggioTelaio(p.PosSigmaCNodoMax), p.SigmaCNodoMax, m.SigmaCAmm);
        tensione("Tensione massima nel ferro " + LuogoAppoggioTelaio(p.PosSigmaFNodoMax), p.SigmaFNodoMax, m.SigmaFeAmm);
        tensione("Tensione massima nel cls " + campata(p.PosSigmaCCampataMax), p.SigmaCCampataMax, m.SigmaCAmm);
        tensione("Tensione massima nel ferro " + campata(p.PosSigmaFCampataMax), p.SigmaFCampataMax, m.SigmaFeAmm, 2);
        acapo(1);
    }

    // The columns' largest stresses, each against its limit: the segment of the largest concrete
    // stress and that of the largest steel stress (once when they are the same end).
    void massimi_pilastri() {
        out.Pilastri = MassimeTensioniPilastri(r);
        const MassimeTensioniPilastriTelaio& x = out.Pilastri;
        if (x.Cls.Ritto == 0) return;
        titolo("MASSIME TENSIONI NEI PILASTRI", 3);
        const auto blocco = [&](const char* titolo_blocco, const TensioniPilastroTelaio& s) {
            const std::string luogo = "(ritto " + std::to_string(s.Ritto) + ", piano " + std::to_string(s.Piano) + ")";
            testo(std::string(titolo_blocco) + luogo);
            acapo(1);
            linea(TV(), "Sforzo normale", U(), F(s.N, "0.0"));
            linea(TM(), s.Estremo == 1 ? "Momento flettente in testa" : "Momento flettente al piede", Um(), F(s.M, "0.0"));
            tensione("Tensione nel cls " + luogo, s.SigmaC, m.SigmaCAmm);
            tensione("Tensione nel ferro " + luogo, s.SigmaF, m.SigmaFeAmm, 2);
        };
        const bool stesso = x.Cls.Ritto == x.Ferro.Ritto && x.Cls.Piano == x.Ferro.Piano && x.Cls.Estremo == x.Ferro.Estremo;
        blocco(stesso ? "Massime tensioni nel cls e nel ferro " : "Massima tensione nel cls ", x.Cls);
        if (!stesso) blocco("Massima tensione nel ferro ", x.Ferro);
        acapo(1);
    }

    void armature() {
        titolo("   ARMATURA TRAVI", 1);
        TabelleArmaturaTravi();
        acapo(3);
        titolo("   ARMATURA PILASTRI", 2);
        TabellaArmaturaPilastri();
    }
};

}  // namespace

MassimeTensioniPilastriTelaio MassimeTensioniPilastri(const RisultatiTelaio& r) {
    MassimeTensioniPilastriTelaio x;
    double sc = -1, sf = -1;
    for (int i = 1; i <= r.Telaio.NumImpalcati && u(i) < r.RisultatiRitto.size(); ++i)
        for (int p = 1; p <= r.Telaio.NumPilastri && u(p) < r.RisultatiRitto[u(i)].size(); ++p) {
            const RisultatoRitto& rr = r.RisultatiRitto[u(i)][u(p)];
            if (!rr.Progettato) continue;
            for (int e = 1; e <= 2; ++e) {
                const TensioniPilastroTelaio s{p, i, e, rr.SforzoNormale, e == 1 ? rr.MomentoTesta : rr.MomentoPiede,
                                               rr.SigmaC[u(e)], rr.SigmaF[u(e)]};
                if (s.SigmaC > sc) sc = s.SigmaC, x.Cls = s;
                if (s.SigmaF > sf) sf = s.SigmaF, x.Ferro = s;
            }
        }
    return x;
}

RelazioneTATelaio CreaFileRTF_TA_Telaio(platform::RichTextBox& box, const ContestoRelazioneTelaio& c) {
    if (!c.Risultati || !c.Risultati->Riuscito || c.Risultati->Telaio.MetodoCalcolo == 1) {
        RelazioneTATelaio out;
        out.Esito = RelazioneSenzaCalcolo(box, c, "manca un calcolo riuscito alle tensioni ammissibili.");
        return out;
    }
    RelazioneTA w(box, c);
    w.passo(1, [&] { w.apertura(); });
    w.passo(5, [&] { w.dati(); });
    w.passo(6, [&] {
        w.TabelleGeometriaTelaio();
        w.acapo(2);
    });
    w.passo(7, [&] { w.geometria_pilastri(); });
    w.passo(8, [&] { w.carichi(); });
    w.passo(9, [&] { w.spostamenti(); });
    w.passo(10, [&] { w.sollecitazioni(); });
    w.passo(11, [&] {
        w.massimi_travi();
        w.massimi_pilastri();
    });
    w.passo(12, [&] { w.armature(); });
    w.passo(13, [&] { w.out.Computo = CapitoloComputoMaterialiTelaio(w); });
    w.passo(15, [&] { w.acapo(3); });
    RelazioneTATelaio out = w.out;
    out.Tabelle = w.Tabelle;
    out.Esito = w.concludi();
    return out;
}

}  // namespace dunor
