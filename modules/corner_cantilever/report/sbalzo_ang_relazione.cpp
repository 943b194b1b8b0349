// The corner cantilever's reports: what both print alike, and the frame that writes, closes and
// saves them.
#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"

#include <cmath>
#include <exception>

#include "common/report/tabella_rtf.h"
#include "common/util/vettori.h"
#include "modules/corner_cantilever/report/sbalzo_ang_scrittore.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {

namespace relazione_sbalzo_ang {

void ScrittoreSbalzoAng::riga(int offset, const std::string& etichetta, const std::string& valore, int dopo) {
    tab(B + offset);
    testo(etichetta + "\t" + valore);
    acapo(dopo);
}

void ScrittoreSbalzoAng::marcata(int offset, const std::string& etichetta, const std::string& valore, int dopo) {
    tab(B + offset);
    testo(etichetta + "\t" + valore);
    acapo(1);
    fine_riga();
    acapo(dopo - 1);
}

void ScrittoreSbalzoAng::non_verificabile(const std::string& membro, const std::string& perche) {
    verifica(true);
    testo("Verifica " + membro + " non eseguibile: " + perche + ".");
    acapo(1);
    fine_riga();
}

void ScrittoreSbalzoAng::capitolo(const std::string& s) {
    dimensione(11);
    grassetto(true);
    testo(s);
    acapo(2);
    grassetto(false);
    dimensione(9.75);
}

void ScrittoreSbalzoAng::titoletto(const std::string& s) {
    grassetto(true);
    testo(s);
    acapo(1);
    grassetto(false);
}

void ScrittoreSbalzoAng::titolo() {
    centrato();
    dimensione(11);
    grassetto(true);
    const std::string t = cornice.TitoloModulo.empty() ? std::string("Sbalzo d'angolo") : cornice.TitoloModulo;
    testo(rt::ucase(rt::trim(t)) + " IN C.A. ");
    acapo(3);
    sinistra();
    dimensione(9.75);
    grassetto(false);
}

void ScrittoreSbalzoAng::schema_statico() {
    titoletto(" Schema statico");
    testo("Lo schema di calcolo adottato \xC3\xA8 quello di trave a mensola vincolata "
          "al pilastro e alla trave d'angolo a spessore, con quest'ultima "
          "sollecitata verso l'alto dall'azione della mensola.");
    acapo(2);
}

void ScrittoreSbalzoAng::pianta() {
    centrato();
    const std::size_t prima = mancanti.size();
    immagine("_Pianta.bmp");
    if (mancanti.size() > prima) testo("[Immagine non disponibile: " + cornice.NomeFileBase + "_Pianta.bmp]");
    acapo(1);
    sinistra();
    acapo(2);
}

void ScrittoreSbalzoAng::geometria() {
    const auto cm = [&](const char* l, double x) { riga(-25, l, "[cm] " + D(x)); };
    cm("Luce sbalzo d'angolo", d.LuceSbalzo);
    cm("Altezza sbalzo d'angolo", d.AltezzaSbalzo);
    cm("Base trave di bordo", d.BaseTraveBordo);
    cm("Altezza trave di bordo", d.AltezzaTraveBordo);
    cm("Base sezione pilastro d'angolo", d.BasePilastro);
    cm("Altezza sezione pilastro d'angolo", d.AltezzaPilastro);
    cm("Altezza Solaio", d.AltezzaSolaio);
    cm("Spessore Soletta", d.SpessoreSoletta);
    cm("Interasse Travetti", d.InterasseTravetti);
    cm("Spessore Travetti", d.SpessoreNervatura);
    cm("Larghezza fascia piena", d.FasciaPiena);
    cm("Copriferro", d.Copriferro);
}

void ScrittoreSbalzoAng::trave_dimensioni() {
    titoletto("   TRAVE DI CONTRAPPESO ");
    riga(-25, "Base", "[cm] " + W(r.BaseTraveContrappeso));
    riga(-25, "Altezza", "[cm] " + D(d.AltezzaSolaio));
    riga(-25, "Lunghezza", "[cm] " + W(r.LunghezzaTraveContrappeso));
    riga(TM(), "Momento massimo", Um() + F(r.MomentoTraveContrappeso, "0.0"));
    riga(TV(), "Taglio massimo", U() + F(r.CaricoRisultante, "0.0"));
}

void ScrittoreSbalzoAng::sbalzo_forze(const char* formato_taglio) {
    titoletto("   SBALZO D'ANGOLO ");
    // What the moment and the shear are worked out from, so that a checker can follow them.
    riga(-25, "Lato del quadrato d'angolo (S)", "[cm] " + F(r.LatoSbalzoAngolo, "0.0"));
    riga(-25, "Lato di calcolo all'appoggio (W)", "[cm] " + F(r.LatoPilastroCalcolo, "0.0"));
    riga(-32, "Area caricata (S\xC2\xB2 - W\xC2\xB2)", "[m\xC2\xB2] " + F(r.AreaSbalzo, "0.00"));
    riga(T(-45, -55), "Carico di calcolo (q)", cornice.UMForza + "/m\xC2\xB2] " + F(r.CaricoTotaleCalcolo, "0.0"));
    riga(TV(), "Risultante del carico (P = q\xC2\xB7" "A)", U() + F(r.CaricoRisultante, "0.0"));
    riga(-25, "Braccio della risultante (e)", "[m] " + F(r.BraccioCarico, "0.000"));
    riga(-25, "Larghezza della sezione (B)", "[cm] " + F(r.LarghezzaSezioneSbalzo, "0.0"));
    riga(TM(), "Momento massimo (M = P\xC2\xB7" "e)", Um() + F(r.MomentoSbalzo, "0.0"));
    riga(TV(), "Taglio massimo (V = 2\xC2\xB7P)", U() + F(2 * r.CaricoRisultante, formato_taglio));
    riga(10, "Armatura principale", r.FerriSbalzo.empty() ? std::string("-") : r.FerriSbalzo);
    riga(10, "Armatura di ripartizione", "rete " + r.FerriRipartizione);
}

void ScrittoreSbalzoAng::computo() {
    acapo(2);
    capitolo("3.  COMPUTO MATERIALI");
    out.Computo = ComputoSbalzoAngDa(*c.Armature, r, m.PesoSpecAcciaio);
    const auto tabella = [&](const char* didascalia, const RigheComputoSbalzo& righe, const char* larghezze) {
        ++NumTabella;
        TableCells T(static_cast<int>(righe.front().size()), static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i)
            for (std::size_t j = 0; j < righe[i].size(); ++j)
                T(static_cast<int>(j) + 1, static_cast<int>(i) + 1) = righe[i][j];
        centrato();
        corsivo(true);
        ScriviDidascaliaTabella(box, "Tab. " + std::to_string(NumTabella) + didascalia);
        corsivo(false);
        sinistra();
        ScriviTabellaRTF(font(), box, T.rows(), T.columns(), T, "L", "", larghezze);
        acapo(3);
    };
    tabella(" - Lista armature principali e secondarie", out.Computo.Lista, kLarghezzeListaSbalzo);
    tabella(" - Totali per diametro", out.Computo.TabellaTotali, kLarghezzeTotaliSbalzo);
    box.SetSelUnderline(false);
    grassetto(false);
    riga(-21, "Armatura (" + c.TestoAcciaio + ")", "[kg] " + F(ArrotondaEccesso(out.Computo.PesoTotaleFerri), "0"), 2);
}

}  // namespace relazione_sbalzo_ang

RelazioneSbalzoAng CreaFileRTF_SbalzoAng(platform::RichTextBox& box, const ContestoRelazioneSbalzoAng& c) {
    using relazione_sbalzo_ang::ScrittoreSbalzoAng;
    RelazioneSbalzoAng vuota;
    if (!c.Dati || !c.Riverifica || !c.Riverifica->Riuscito || !c.Armature) {
        vuota.Esito.Messaggi.push_back("La relazione di calcolo non \xC3\xA8 stata scritta: manca la verifica delle armature.");
        return vuota;
    }
    const bool sl = c.Riverifica->Risultati.StatiLimite;
    ScrittoreSbalzoAng w(box, c, sl ? "03-CFR.S " : "03-CFR.T ", sl ? 550 : 500);
    const auto interrotta = [&](const std::string& causa) {
        RelazioneSbalzoAng x;
        x.Computo = w.out.Computo;
        x.Esito = relazione::interrotta(
            w, "La relazione di calcolo non \xC3\xA8 stata completata n\xC3\xA9 salvata:\r\n", causa);
        return x;
    };
    try {
        w.inizio();
        w.titolo();
        if (sl)
            relazione_sbalzo_ang::CorpoSL(w);
        else
            relazione_sbalzo_ang::CorpoTA(w);
        w.computo();
    } catch (const rt::Error& x) {
        return interrotta("Errore " + std::to_string(x.number()) + ": " + std::string(x.description()));
    } catch (const std::exception& x) {
        return interrotta(x.what());
    }
    w.acapo(2);
    w.out.Esito = w.chiusura();
    if (const std::string m = MessaggioSenzaLunghezza(w.out.Computo); !m.empty())
        w.out.Esito.Messaggi.insert(w.out.Esito.Messaggi.begin(), m);
    return w.out;
}

}  // namespace dunor
