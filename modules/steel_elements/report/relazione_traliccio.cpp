#include "modules/steel_elements/report/relazione_traliccio.h"

#include <string>

#include "common/report/tabella_rtf.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/report/contenuti_traliccio.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The base tab position of the data lines and the offsets by unit.
constexpr int kBase = 550;
constexpr int kCelle = 7;  // a member row's cell repeats its alignment every seven characters

int Scarto(const std::string& udm) {
    if (udm == "[cm] ") return -25;
    if (udm == "[\xC2\xB0] ") return -13;
    return 10;
}

// A member row's cell: the value, then the blanks that right-align it in a cell of base `base`.
std::string Cella(const std::string& valore, int base) {
    return "{\\f1 " + valore + "}" + std::to_string(SpaziAllineamento(base, kCelle, static_cast<int>(valore.size())));
}

class ScrittoreTraliccio : public relazione::ScrittoreRelazione {
public:
    ScrittoreTraliccio(platform::RichTextBox& b, const ContestoRelazioneTraliccio& c, const RisultatiTraliccio& r)
        : ScrittoreRelazione(b, c, "14-CFR "), c_(c), r_(r), contenuti_(ContenutiRelazioneTraliccio(r)) {
        font_ = c.Font;
    }

    EsitoRelazione scrivi();

protected:
    FontRelazione& font() override { return font_; }

private:
    void riga(const std::string& etichetta, int scarto, const std::string& udm, const std::string& valore, int a) {
        tab(kBase + scarto);
        testo(etichetta + "\t" + udm + valore);
        acapo(a);
    }
    void dati();
    void sollecitazioni();
    void tabella(const TabellaAsteTraliccio& t);
    void computo();

    const ContestoRelazioneTraliccio& c_;
    const RisultatiTraliccio& r_;
    ContenutiTraliccio contenuti_;
    FontRelazione font_;
    int num_tabella_ = 0;
};

EsitoRelazione ScrittoreTraliccio::scrivi() {
    inizio();
    passo(7, [&] {
        tab(40);
        grassetto(true);
        dimensione(12);
        testo(contenuti_.Titolo);
        acapo(2);
    });
    passo(8, [&] {
        // A picture left from an earlier solution is not this one's: named as missing.
        if (c_.SchemaCorrente)
            figura("_Schema.bmp");
        else
            mancanti.push_back(cornice.NomeFileBase + "_Schema.bmp");
        acapo(1);
    });
    passo(9, [&] { dati(); });
    passo(10, [&] { sollecitazioni(); });
    passo(11, [&] { computo(); });
    return chiusura();
}

void ScrittoreTraliccio::dati() {
    dimensione(11);
    testo("DATI GEOMETRICI ED ELASTICI");
    acapo(2);
    for (const RigaDatiTraliccio& l : contenuti_.Righe) riga(l.Etichetta, Scarto(l.Udm), l.Udm, l.Valore, 1);
    riga("Numero di aste", 10, "", rt::format_number(r_.NumAste, "0"), 1);
    riga(contenuti_.EtichettaCarico, TV(), U(), W(contenuti_.CaricoNodo), 2);
    riga("Classe dell'acciaio", 10, "", rt::trim(c_.ClasseAcciaio), 1);
    riga("Tensione ammissibile", TS(), Ucm2(), rt::format_number(c_.TensioneAmm, "0"), 1);
    riga("Tensione amm. tangenziale", TS(), Ucm2(), rt::format_number(c_.TensioneAmmTang, "0.0"), 2);
    acapo(3);
    if (r_.Tipo == kCapriata) {
        // From here on the simple truss's report is in a typewriter face, not bold.
        box.SetSelUnderline(false);
        box.SetSelFontName("Courier New");
        grassetto(false);
        dimensione(11);
    }
}

void ScrittoreTraliccio::sollecitazioni() {
    dimensione(11);
    testo("SOLLECITAZIONI NELLE ASTE");
    acapo(2);
    // Both reactions in the format of the left one.
    const char* formato = r_.ReazioneSin == static_cast<long long>(r_.ReazioneSin) ? "0" : "0.0";
    riga("Reazione sull'appoggio di sinistra", TV(), U(), rt::format_number(r_.ReazioneSin, formato), 1);
    riga("Reazione sull'appoggio di destra", TV(), U(), rt::format_number(r_.ReazioneDes, formato), 2);
    for (const TabellaAsteTraliccio& t : contenuti_.Tabelle) {
        tabella(t);
        acapo(4);
    }
}

void ScrittoreTraliccio::tabella(const TabellaAsteTraliccio& t) {
    ++num_tabella_;
    centrato();
    corsivo(true);
    testo("   Tab. " + std::to_string(num_tabella_) + t.Didascalia);
    acapo(1);
    sinistra();
    const int righe = 2 + static_cast<int>(t.Aste.size());
    TableCells T(3, righe);
    T(1, 1) = "{\\f1\\fs18 Asta}23";
    T(2, 1) = "{\\f1\\fs18 Luce}23";
    T(3, 1) = "{\\f1\\fs18 Sforzo}22";
    T(1, 2) = "{\\f1\\fs18 [n.]}25";
    T(2, 2) = "{\\f1\\fs18 [cm]}23";
    T(3, 2) = "{\\f1\\fs18 " + rtf_escape(c_.UMForza) + "]}24";
    for (int k = 0; k < static_cast<int>(t.Aste.size()); ++k) {
        const int a = t.Aste[k];
        T(1, k + 3) = Cella(std::to_string(a), 27);
        T(2, k + 3) = Cella(rt::format_number(r_.LuceAsta.at(a), "0.0"), 26);
        T(3, k + 3) = Cella(rt::format_number(r_.SforzoAsta.at(a), "0.0"), 27);
    }
    // The text after the table goes on in the face, size and weight it had before the table
    // (the shed's bold, the simple truss's Courier New, the captions' italics).
    const platform::CharFormat prima = box.document().caret_format();
    ScriviTabellaRTF(font_, box, righe, 3, T, "C", "L", "3320;3300;3300");
    box.SetSelFontName(prima.font_name);
    box.SetSelFontSize(prima.size_twips / 20.0);
    box.SetSelBold(prima.bold);
    box.SetSelItalic(prima.italic);
    box.SetSelUnderline(prima.underline);
}

void ScrittoreTraliccio::computo() {
    const std::string lunghezza = rt::format_number(LunghezzaTotaleAste(r_), "0.00");
    if (r_.Tipo == kMohnie) {
        testo("COMPUTO MATERIALI ");
        acapo(2);
        dimensione(11);
        box.SetSelUnderline(false);
        box.SetSelFontName("Courier New");
        grassetto(false);
        testo("Lunghezza totale delle aste" + std::string(22, ' ') + "[m] " + lunghezza);
        acapo(1);
    } else {
        dimensione(11);
        testo("COMPUTO MATERIALI ");
        acapo(2);
        riga("Lunghezza totale delle aste", -17, "[m] ", lunghezza, 1);
    }
    acapo(4);
}

}  // namespace

double LunghezzaTotaleAste(const RisultatiTraliccio& r) {
    double s = 0;
    for (int i = 1; i <= r.NumAste && i < static_cast<int>(r.LuceAsta.size()); ++i) s += r.LuceAsta[i];
    return s / 100;
}

EsitoRelazione CreaFileRTF_Traliccio(platform::RichTextBox& box, const ContestoRelazioneTraliccio& c,
                                     const RisultatiTraliccio& r) {
    if (!r.Riuscito || r.NumAste < 1) {
        EsitoRelazione e;
        e.Messaggi.push_back("Relazione non scritta: la trave reticolare non \xC3\xA8 stata risolta.");
        return e;
    }
    ScrittoreTraliccio w(box, c, r);
    return w.scrivi();
}

}  // namespace dunor
