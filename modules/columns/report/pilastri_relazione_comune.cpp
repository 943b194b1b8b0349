// The frame of the columns' reports: units, title, scheme, geometry, picture, take-off, trap.
#include "modules/columns/report/pilastri_relazione_comune.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/report/tabella_rtf.h"
#include "common/util/vettori.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

std::string FraseCarichiVariabiliPilastri(int regola) {
    switch (regola) {
        case 1: return "Il sovraccarico viene considerato per intero a tutti i livelli.";
        case 2: return "Il sovraccarico viene considerato con una riduzione del 10% a tutti i livelli.";
        case 3:
            return "Il sovraccarico viene considerato per intero sugli ultimi 2 livelli e "
                   "successivamente con una riduzione progressiva del 10% fino a una "
                   "riduzione massima del 50% per gli altri livelli.";
        case 4:
            return "Il sovraccarico viene considerato per intero sugli ultimi 2 livelli e "
                   "successivamente con una diminuzione secondo un coefficiente riduttivo "
                   "secondo la [3.1.2] delle NTC2018 3.1.4.1.";
        default: return "";
    }
}

namespace celle_pilastri {
int Caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string SenzaSpazi(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}
std::string Valore(const std::string& testo, int spazi, bool rosso) {
    return std::string(rosso ? "{\\f1\\cf6\\fs18 " : "{\\f1\\fs18 ") + rtf_escape(testo) + "}" +
           std::to_string(std::max(spazi, 0));
}
}  // namespace celle_pilastri

double VolumeClsPilastri(const DatiPilastri& d, const StatoPilastrata& s) {
    double V = 0;
    for (int i = 1; i <= s.NumPiani; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k < s.BaseSez.size() && k < s.AltezzaSez.size()) V += s.BaseSez[k] * s.AltezzaSez[k] * AltezzaPiano(d, i);
    }
    return V / 1e6;
}

namespace relazione {

ScrittorePilastri::ScrittorePilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c)
    : ScrittoreRelazione(box, c, "11-REL "), c(c), d(*c.Dati), s(*c.Stato), m(*c.Materiali), font_(c.Font) {}

void ScrittorePilastri::riga(int tab_stop, const std::string& etichetta, const std::string& unita,
                             const std::string& valore) {
    if (tab_stop > 0) tab(tab_stop);
    testo(etichetta + "\t" + unita + valore);
    acapo(1);
}

void ScrittorePilastri::simbolica(const std::string& prima, const char* lettera, const char* pedice_,
                                  const std::string& dopo) {
    testo(prima);
    if (lettera) simbolo(lettera);
    pedice(pedice_);
    testo(dopo);
}

void ScrittorePilastri::tabella(const std::string& titolo, const TabellaCelle& t, const char* larghezze) {
    ++NumTabella;
    const std::string didascalia = "Tab. " + std::to_string(NumTabella) + " - " + titolo;
    ScriviDidascaliaTabella(box, didascalia);
    sinistra();
    TableCells T(t.Colonne, t.Righe);
    for (int r = 1; r <= t.Righe; ++r)
        for (int k = 1; k <= t.Colonne; ++k) T(k, r) = t(k, r);
    ScriviTabellaRTF(font_, box, t.Righe, t.Colonne, T, "L", "L", larghezze);
    sinistra();
    Scritte.push_back({didascalia, t});
}

void ScrittorePilastri::titolo() {
    tab(40);
    dimensione(11);
    const std::string t = rt::trim(cornice.TitoloModulo);
    testo(rt::ucase(t.empty() ? std::string("Pilastri") : t) + " IN C.A. ");
    acapo(3);
}

void ScrittorePilastri::schema() {
    testo(" Schema statico");
    acapo(2);
    testo("Asta compressa con carico centrato. " + FraseCarichiVariabiliPilastri(d.MetodoCarichiVar));
    acapo(3);
}

void ScrittorePilastri::geometria(bool dopo_omogeneizzazione) {
    riga(560, "Numero dei piani", "", F(s.NumPiani, "#"));
    riga(525, "Quota primo piano", "[cm] ", W(d.QuotaPrimoPiano));
    riga(0, "Interpiano tipo", "[cm] ", W(d.Interpiano));
    riga(0, "Copriferro", "[cm] ", W(d.Copriferro));
    if (dopo_omogeneizzazione) {
        riga(560, "Coeff. di omogeneizzazione", "", F(d.CoeffOmog, "#"));
        acapo(1);
    }
}

void ScrittorePilastri::rilievi() {
    if (c.Rilievi.empty()) return;
    acapo(1);
    grassetto(true);
    testo("  Regole di dettaglio non rispettate");
    acapo(1);
    grassetto(false);
    for (const std::string& r : c.Rilievi) {
        testo("  - " + r);
        acapo(1);
    }
    acapo(1);
}

void ScrittorePilastri::tavola() {
    centrato();
    acapo(1);
    immagine(c.SuffissoTavola);
    acapo(1);
    dimensione(8);
    testo("Sezioni e armature pilastro");
    acapo(1);
    sinistra();
}

void ScrittorePilastri::computo(const std::function<void()>& etichetta_cls) {
    const std::vector<RigaFerriPilastri> righe = RigheFerriPilastri(*c.Armature, *c.Telaio, c.Legature, m.PesoSpecAcciaio);
    const std::vector<GruppoDiametroPilastri> gruppi = GruppiDiametroPilastri(righe);
    const int primo = NumTabella;
    ScriviTabelleFerriPilastri(box, font_, NumTabella, righe, gruppi);
    Scritte.push_back({"Tab. " + std::to_string(primo + 1) + " - Lista armature principali e secondarie",
                       CelleListaFerriPilastri(righe)});
    Scritte.push_back({"Tab. " + std::to_string(primo + 2) + " - Totali per diametro", CelleTotaliPilastri(gruppi)});
    box.SetSelUnderline(false);
    grassetto(false);
    const double P = ArrotondaEccesso(PesoTotaleFerriPilastri(gruppi));
    const double V = VolumeClsPilastri(d, s);
    riga(529, "Armatura (" + d.TipoAcciaio + ")", "[kg] ", F(P, "0"));
    tab(526);
    etichetta_cls();
    testo("\t[m\xC2\xB3] " + F(V, "0.00"));
    acapo(2);
    const double gamma = m.PesoSpecCls > 0 ? m.PesoSpecCls : 2500;
    riga(531, "Percentuale di armatura in peso", "[%] ", V > 0 ? F(100 * P / (gamma * V), "0.00") : "-");
    riga(505, "Incidenza peso armatura sul volume cls", "[kg/m\xC2\xB3] ", V > 0 ? F(P / V, "0.00") : "-");
}

EsitoRelazione ScriviRelazionePilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c,
                                       const std::function<void(ScrittorePilastri&)>& corpo) {
    if (!c.Dati || !c.Stato || !c.Materiali || !c.Armature || !c.Telaio || !c.Stato->Riuscito) {
        EsitoRelazione e;
        e.Font = c.Font;
        e.Messaggi.push_back(std::string(kRelazioneNonCreataPilastri) + "manca un calcolo riuscito della pilastrata.");
        return e;
    }
    ScrittorePilastri w(box, c);
    const auto fallita = [&](const std::string& motivo) {
        return interrotta(w, kRelazioneNonCreataPilastri, motivo + ".");
    };
    try {
        w.inizio();
        w.titolo();
        corpo(w);
        w.acapo(4);
    } catch (const ErroreRelazionePilastri& e) {
        return fallita(e.what());
    } catch (const rt::Error& e) {
        return fallita("errore " + std::to_string(e.number()) + " (" + std::string(e.description()) + ")");
    } catch (const std::exception& e) {
        return fallita(std::string("errore nella scrittura (") + e.what() + ")");
    }
    return w.chiusura();
}

}  // namespace relazione
}  // namespace dunor
