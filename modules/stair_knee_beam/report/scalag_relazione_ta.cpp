// The knee-beam stair's allowable-stress report: the driver with its chapters.
#include "modules/stair_knee_beam/report/scalag_relazione_ta.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <tuple>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "modules/stair_knee_beam/report/scalag_elementi_secondari.h"
#include "modules/stair_knee_beam/report/scalag_sollecitazioni.h"
#include "modules/stair_knee_beam/report/scalag_tabella_armature.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

constexpr const char* kTag = "10-CFR.T ";
constexpr const char* kNonCreata = "La relazione non \xC3\xA8 stata creata: ";

struct Interruzione : std::exception {
    explicit Interruzione(std::string m) : motivo(std::move(m)) {}
    const char* what() const noexcept override { return motivo.c_str(); }
    std::string motivo;
};

LineaTASG valore(const char* etichetta, UnitaLineaTASG u, double v, const char* f, std::string coda = {}) {
    LineaTASG l;
    l.Etichetta = etichetta, l.Unita = u, l.Valore = v, l.Formato = f, l.Testo = std::move(coda);
    return l;
}
LineaTASG testo(const std::string& etichetta, const std::string& t) {
    LineaTASG l;
    l.Etichetta = etichetta, l.Testo = t;
    return l;
}
LineaTASG tensione(const char* etichetta, double v, double limite) {
    LineaTASG l = valore(etichetta, UnitaLineaTASG::Tensione, v, " 0.0");
    l.Limite = limite;
    l.Fallita = v > limite;
    return l;
}
std::string tra_parentesi(const std::string& s) { return " (" + s + ")"; }

class RelazioneTAW : public relazione::ScrittoreRelazione {
public:
    RelazioneTAW(platform::RichTextBox& box, const ContestoRelazioneSG& c)
        : ScrittoreRelazione(box, c, kTag), c(c), d(*c.Dati), r(*c.Risultati), k(r.Calcolo), m(c.MaterialiRun),
          p(r.Progetto), sz(c.Sezioni ? *c.Sezioni : r.Progetto.SezioniGinocchio), font_(c.Font) {}

    const ContestoRelazioneSG& c;
    const DatiScalaG& d;
    const RisultatiScalaG& r;
    const ScalaGCalcolo& k;
    const MaterialiCalcolo& m;
    const ProgettoScalaG& p;
    const SezioniGinocchioScalaG& sz;
    int NumTabella = 0;
    RelazioneTASG out;

    int P() const { return c.TabValori; }
    bool si() const { return cornice.SistemaUniMis == "SI"; }
    void riga(const std::string& s, int dopo = 1) {
        testo(s);
        acapo(dopo);
    }
    void capitolo(const std::string& s, int dopo) {
        dimensione(11);
        grassetto(true);
        testo(s);
        acapo(dopo);
        grassetto(false);
        dimensione(9.75);
    }
    void tabella(const std::string& didascalia, const TableCells& T, const std::string& larghezze) {
        ++NumTabella;
        const std::string cap = "Tab. " + std::to_string(NumTabella) + didascalia;
        centrato();
        corsivo(true);
        ScriviDidascaliaTabella(box, cap);
        corsivo(false);
        ScriviTabellaRTF(font(), box, T.rows(), T.columns(), T, "C", "L", larghezze);
        sinistra();
        out.Tabelle.push_back({cap, T.rows(), T.columns(), T});
    }
    void tabella(const TabellaCarichiSG& t) {
        tabella(t.Didascalia, t.Celle, t.Larghezze);
        acapo(2);
    }
    // A heading of chapter 1's tables: two line breaks, the bold name, two more.
    void titoletto(const char* s) {
        acapo(2);
        grassetto(true);
        testo(s);
        acapo(2);
        grassetto(false);
    }

    void apertura() {
        inizio();
        tab(40);
        centrato();
        grassetto(true);
        dimensione(11);
        const std::string t = cornice.TitoloModulo.empty() ? std::string("Scala con trave a ginocchio") : cornice.TitoloModulo;
        riga(rt::ucase(t) + " IN C.A.");
        riga("(Metodo di calcolo e verifica: Tensioni Ammissibili)", 2);
        sinistra();
        grassetto(false);
        dimensione(9.75);
        acapo(1);
        grassetto(true);
        riga("Schema statico:", 2);
        grassetto(false);
        riga(TestoSchemaStaticoSG(c.VincoliMf, c.VincoliMt), 2);
        // The load-scheme picture from its file: the user's clipboard is never touched.
        centrato();
        acapo(1);
        immagine("_CdC.bmp");
        acapo(1);
        sinistra();
        acapo(2);
    }

    // A value line with a symbol and a subscript: "label (σ_c amm)\t[kg/cm²] value".
    void simbolica(const char* prima, const char* lettera, const char* ped, const std::string& resto) {
        testo(prima);
        if (lettera) simbolo(lettera);
        pedice(ped);
        riga(")\t" + resto);
    }
    void capitolo1() {
        capitolo("1.  DATI GEOMETRICI ED ELASTICI", 2);
        tab(P() - 25);
        riga("Larghezza Rampa\t[cm] " + F(d.LarghezzaRampa, " 0"));
        riga("Dislivello Pianerottoli\t[cm] " + F(d.DislivelloPianerottoli, " 0;-0"));
        riga("Alzata\t[cm] " + F(d.AlzataGradino, " 0.0"));
        riga("Pedata\t[cm] " + F(d.PedataGradino, " 0.0"));
        riga("Larghezza Trombino\t[cm] " + F(d.LarghezzaTrombino, " 0"));
        riga("Copriferro\t[cm] " + W(d.Copriferro), 2);
        tab(P() + 10);
        riga("Classe del calcestruzzo\t" + m.ClasseCls);
        tab(P() + TS());
        simbolica("Resistenza caratteristica cubica (R", nullptr, "ck",
                  cornice.UMForza + "/cm\xC2\xB2]" + (m.Rck > 0 ? " " : "") + rt::number_text(m.Rck));
        simbolica("Tensione ammissibile del cls (", "s", "c amm", Ucm2() + W(m.SigmaCAmm));
        simbolica("Tensione tang. minima da taglio (", "t", "C0", Ucm2() + W(m.TauC0));
        simbolica("Tensione tang. massima da taglio (", "t", "C1", Ucm2() + W(m.TauC1));
        simbolica("Tensione tang. da taglio e torsione (", "t", "C2", Ucm2() + W(m.TauTorsione));
        acapo(1);
        tab(P() + 10);
        riga("Tipo di acciaio\t" + m.TipoAcciaio);
        tab(P() + TS());
        simbolica("Tensione ammissibile dell'acciaio (", "s", "f amm", Ucm2() + W(m.SigmaFeAmm));
        tab(P() + 10);
        riga("Coeff. di omogeneizzazione\t" + F(m.CoeffOmog, "0"), 2);

        out.Momenti = MomentiEstremiSGDa(p.Torsione, c.VincoliMt, k.LuceSbalzoSx, k.LucePianerottoloSx, k.LuceRampa,
                                         k.LucePianerottoloDx, k.LuceSbalzoDx);
        const DatiTabelleTASG x = DatiTabelleTASGDa(d, r, out.Momenti, si(), cornice.UMForza);
        tabella(TabellaScalaTASG(x, "Scala"));
        titoletto("  TRAVE A GINOCCHIO");
        for (const TabellaCarichiSG& t : TabelleGinocchioTASG(x)) tabella(t);
        titoletto("  TRAVI DI TESTATA");
        tabella(TabellaTestateTASG(x));
        titoletto("  PIANEROTTOLO");
        tabella(TabellaPianerottoloTASG(x));
        titoletto("  GRADINO A SBALZO");
        tabella(TabellaGradinoTASG(x));
    }

    void capitolo2() {
        acapo(3);
        capitolo("2.  TRAVE A GINOCCHIO", 2);
        dimensione(11);
        grassetto(true);
        riga("   CARATTERISTICHE DELLE SOLLECITAZIONI", 2);
        grassetto(false);
        dimensione(9.75);
        const SollecitazioniSG s = SollecitazioniPerSezioneSG(r, c.NumSezCampata, c.VincoliMf, c.VincoliMt);
        IntestazioneSollecitazioniSG h;
        h.MetodoCalcolo = 0, h.SI = si(), h.UMForza = cornice.UMForza, h.VincoliMf = c.VincoliMf, h.VincoliMt = c.VincoliMt;
        tabella(DidascaliaSollecitazioniSG(0), TabellaSollecitazioniSG(s, h),
                std::string(s.ConLato ? kLarghezzeSollecitazioniConLato : kLarghezzeSollecitazioni));
        acapo(3);
        grassetto(true);
        riga("   SOLLECITAZIONI MASSIME E VERIFICHE", 2);
        grassetto(false);
        // The sections' stresses are judged in the table's own cells, each failure counted once
        // where it is marked.
        out.Massime = TabellaSollecitazioniMaxTASG(sz, {m.SigmaCAmm, m.SigmaFeAmm, m.TauTorsione}, si(), cornice.UMForza);
        acapo(2);
        tabella(" - Massime sollecitazioni e armature", out.Massime.Celle, std::string(kLarghezzeSollecitazioniMaxTASG));
        fallimenti += static_cast<int>(out.Massime.Fallite.size());
        acapo(2);
        riga("Descrizione sezioni:");
        for (std::size_t i = 0; i < 8; ++i) riga("Rif. " + std::to_string(i + 1) + " --> " + sz.Descrizione[i]);
        acapo(2);
        tab(P() - 28);
        riga("Abbassamento massimo\t[mm] " + F(p.Flessione.AbbassamentoMassimo, "0.0"));
        tab(P() + 10);
        riga("Armatura di ripartizione soletta\t" + p.Ripartizione.ArmRipartizione, 2);
        acapo(2);
        grassetto(true);
        riga("   PROSPETTO ARMATURE");
        grassetto(false);
        tabella(" - Prospetto armature", TabellaArmatureSG(ArmatureTrattiSGDa(p, c.Riesame, d.DislivelloPianerottoli)),
                std::string(kLarghezzeArmatureSG));
        acapo(2);
    }

    void elemento(const ElementoTASG& e) {
        acapo(e.ACapoPrima);
        capitolo(e.Titolo, 2);
        for (const LineaTASG& l : e.Linee) {
            std::string unita;
            switch (l.Unita) {
                case UnitaLineaTASG::Momento: tab(P() + TM()), unita = Um(); break;
                case UnitaLineaTASG::Forza: tab(P() + TV()), unita = U(); break;
                case UnitaLineaTASG::Area: tab(P() + e.TabArea), unita = e.UnitaArea; break;
                case UnitaLineaTASG::Tensione: tab(P() + TS()), unita = Ucm2(); break;
                case UnitaLineaTASG::Testo: tab(P() + 10); break;
            }
            // Only a stress above its limit is marked, and only its own line.
            verifica(l.Fallita);
            if (l.Unita == UnitaLineaTASG::Testo)
                testo(l.Etichetta + "\t" + l.Testo);
            else
                testo(l.Etichetta + "\t" + unita + F(l.Valore, l.Formato) + l.Testo);
            acapo(1);
            fine_riga();
        }
        acapo(e.ACapoDopo);
    }
    void elementi() {
        out.Elementi = ElementiTASGDa(p, d, r, m);
        if (!out.Elementi.errore.empty()) throw Interruzione(out.Elementi.errore);
        for (const ElementoTASG& e : out.Elementi.Elementi) elemento(e);
    }

    // The signature when the heading names a designer ("Ing. Rossi - Via Roma 1"): the date, "Il
    // Tecnico" and the name, the heading up to its first " - " (a hyphen inside the name stays).
    void firma() {
        const std::string& intest = cornice.Intestazione;
        if (!intest.empty() && intest.find('-') != std::string::npos) {
            const auto sep = intest.find(" - ");
            const std::string nome = sep != std::string::npos ? intest.substr(0, sep) : rt::trim(intest.substr(0, intest.find('-')));
            const platform::DateTime oggi = platform::now();
            tab(10);
            testo("\t______________, " + DataItaliana(oggi.day, oggi.month, oggi.year) + "\r\n");
            tab(500);
            testo("\tIl Tecnico\r\n");
            tab(460);
            testo("\t( " + nome + " )\r\n");
        }
        acapo(3);
    }

    void capitolo7() {
        std::tie(out.Distinta, out.Computo) =
            CapitoloComputoSG(*this, c, "Calcestruzzo (Rck=" + m.ClasseCls + ")",
                              [&](const TabellaDistintaSG& t) { tabella(t.Didascalia, t.Celle, t.Larghezze); });
    }

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

}  // namespace

ElementiTASG ElementiTASGDa(const ProgettoScalaG& p, const DatiScalaG& d, const RisultatiScalaG& r, const MaterialiCalcolo& m) {
    ElementiTASG out;
    // The titles, actions and steel as the limit-state report lists them.
    const std::vector<ElementoSecondarioSG> sl = ElementiSecondariSG(p, d, r);
    const auto testata = [&](const ElementoSecondarioSG& e, const TestataScalaG& t) {
        ElementoTASG x;
        x.Titolo = e.Titolo;
        x.ACapoDopo = e.ACapoDopo == 1 ? 1 : 3;
        x.Linee.push_back(valore("Momento massimo positivo", UnitaLineaTASG::Momento, e.Momento, " 0.0;-0.0"));
        x.Linee.push_back(valore("Momento massimo negativo", UnitaLineaTASG::Momento, e.MomentoNegativo, " 0.0;-0.0"));
        x.Linee.push_back(valore("Taglio massimo", UnitaLineaTASG::Forza, e.Taglio, " 0.0;-0.0"));
        for (const AcciaioElementoSG& a : e.Acciai)
            x.Linee.push_back(valore(a.Etichetta.c_str(), UnitaLineaTASG::Area, a.Area, " 0.0", tra_parentesi(a.Barre)));
        for (const auto& [et, v] : e.Testi) x.Linee.push_back(testo(et, v));
        x.Linee.push_back(tensione("Tensione massima nel cls", std::max(t.SigmaCCampata, t.SigmaCAppoggio), m.SigmaCAmm));
        x.Linee.push_back(tensione("Tensione massima nel'acciaio", std::max(t.SigmaFCampata, t.SigmaFAppoggio), m.SigmaFeAmm));
        x.Linee.push_back(tensione("Tensione massima tangenziale", std::max(t.TauCampata, t.TauAppoggio), m.TauC1));
        return x;
    };
    out.Elementi.push_back(testata(sl[0], p.TestataSx));
    out.Elementi.push_back(testata(sl[1], p.TestataDx));

    const ElementoSecondarioSG& l = sl[2];
    const PianerottoloScalaG& q = p.Pianerottolo;
    ElementoTASG x;
    x.Titolo = l.Titolo;
    x.ACapoPrima = 2;
    x.UnitaArea = l.UnitaArea;
    x.TabArea = d.SolaioAlleggerito == 1 ? -32 : -49;
    x.Linee.push_back(valore("Momento massimo positivo", UnitaLineaTASG::Momento, l.Momento, " 0.0;-0.0"));
    x.Linee.push_back(valore("Momento massimo negativo", UnitaLineaTASG::Momento, l.MomentoNegativo, " 0.0;-0.0"));
    x.Linee.push_back(valore("Taglio massimo", UnitaLineaTASG::Forza, l.Taglio, " 0.0;-0.0"));
    for (const AcciaioElementoSG& a : l.Acciai)
        x.Linee.push_back(valore(a.Etichetta.c_str(), UnitaLineaTASG::Area, a.Area, " 0.0", tra_parentesi(a.Barre)));
    x.Linee.push_back(tensione("Tensione massima nel cls", q.SigmaC, m.SigmaCAmm));
    x.Linee.push_back(tensione("Tensione massima nel'acciaio", q.SigmaF, m.SigmaFeAmm));
    for (const auto& [et, v] : l.Testi) x.Linee.push_back(testo(et, v));
    x.ACapoDopo = 2;
    out.Elementi.push_back(x);

    const GradinoScalaG& g = p.Gradino;
    ElementoTASG s;
    s.Titolo = "6.  GRADINO A SBALZO";
    s.ACapoPrima = 2;
    s.Linee.push_back(valore("Momento", UnitaLineaTASG::Momento, g.MomentoGradino, " 0.0;-0.0"));
    s.Linee.push_back(valore("Taglio", UnitaLineaTASG::Forza, g.TaglioGradino, " 0.0;-0.0"));
    s.Linee.push_back(valore("Armatura necessaria", UnitaLineaTASG::Area, g.AreaFerriGradino, " 0.0"));
    // Two bars of the string's diameter, to two decimals as every other area ("2ø10": 1,57).
    const std::string& f = g.ArmGradino;
    const auto segno = f.find(rt::kDiameterSign);
    const std::string dopo = segno == std::string::npos ? std::string() : f.substr(segno + rt::kDiameterSign.size());
    if (dopo.empty() || !std::isdigit(static_cast<unsigned char>(dopo[0]))) {
        out.errore = "l'armatura del gradino \"" + f + "\" non indica il diametro (" + std::string(rt::kDiameterSign) + ")";
        return out;
    }
    out.AreaEffettivaGradino = 2 * static_cast<double>(AreaFerro(std::stod(dopo)));
    s.Linee.push_back(valore("Armatura effettiva", UnitaLineaTASG::Area, out.AreaEffettivaGradino, " 0.00", tra_parentesi(f)));
    s.Linee.push_back(testo("Armatura a staffe", g.StaffeGradino));
    s.Linee.push_back(tensione("Tensione massima nel cls", g.SigmaCGradino, m.SigmaCAmm));
    s.Linee.push_back(tensione("Tensione massima nel'acciaio", g.SigmaFGradino, m.SigmaFeAmm));
    s.Linee.push_back(tensione("Tensione tangenziale", g.TauGradino, m.TauC1));
    out.Elementi.push_back(s);
    return out;
}

DatiTabelleTASG DatiTabelleTASGDa(const DatiScalaG& d, const RisultatiScalaG& r, const MomentiEstremiSG& momenti, bool SI,
                                  const std::string& UMForza) {
    DatiTabelleTASG x;
    x.G = GeometriaRelazioneSGDa(d, r);
    x.Q = CarichiRelazioneSGDa(d, r, momenti, SI, UMForza);
    x.CaricoTestataSx = r.Calcolo.CaricoTestataSx, x.CaricoTestataDx = r.Calcolo.CaricoTestataDx;
    x.LarghezzaTravetto = d.LarghezzaTravetto, x.SpessoreSoletta = d.SpessoreSoletta;
    const GradinoScalaG& g = r.Progetto.Gradino;
    x.BaseMinimaGradino = g.BaseMinimaGradino, x.BaseMassimaGradino = g.BaseMassimaGradino;
    x.AltezzaUtileGradino = g.AltezzaGradino, x.CaricoGradino = g.CaricoGradinoNormale;
    return x;
}

RelazioneTASG CreaFileRTF_TA_SG(platform::RichTextBox& box, const ContestoRelazioneSG& c) {
    const bool valida = c.Dati && c.Risultati && c.Risultati->riuscito && c.Risultati->Calcolo.MetodoCalcolo != 1;
    if (!valida) {
        static const DatiScalaG nessuno_d;
        static const RisultatiScalaG nessuno_r;
        ContestoRelazioneSG vuoto = c;
        vuoto.Dati = &nessuno_d, vuoto.Risultati = &nessuno_r, vuoto.Sezioni = nullptr;
        RelazioneTAW w(box, vuoto);
        RelazioneTASG out;
        out.Esito = relazione::interrotta(w, kNonCreata, "manca un calcolo riuscito alle tensioni ammissibili.");
        return out;
    }
    RelazioneTAW w(box, c);
    int passo = 0;
    const auto fine = [&](const std::string& motivo) {
        rt::log_trapped_error(kTag, passo, 5, motivo);
        RelazioneTASG out = w.out;
        out.Esito = relazione::interrotta(w, kNonCreata, motivo + ".");
        return out;
    };
    try {
        passo = 1;
        w.apertura();
        passo = 20;
        w.capitolo1();
        passo = 23;
        w.capitolo2();
        passo = 32;
        w.elementi();
        passo = 40;
        w.capitolo7();
        passo = 90;
        w.firma();
        w.out.Esito = w.salvataggio();
    } catch (const Interruzione& x) {
        return fine(x.motivo);
    } catch (const rt::Error& x) {
        return fine("errore " + std::to_string(x.number()) + " (" + std::string(x.description()) + ")");
    } catch (const std::exception& x) {
        return fine(x.what());
    }
    RelazioneTASG out = w.out;
    if (!out.Esito.Salvata) {
        // The earlier file no longer stands for these bars: removed, and the one cause said.
        EsitoRelazione e = relazione::interrotta(w, kNonCreata, "impossibile salvare il file " + rt::shown_path(out.Esito.File) + ".");
        for (const auto& x : out.Esito.Messaggi)
            if (x.rfind("Impossibile salvare", 0) != 0 && x.rfind("Una o pi", 0) != 0) e.Messaggi.insert(e.Messaggi.end() - 1, x);
        out.Esito = e;
    }
    return out;
}

}  // namespace dunor
