#pragma once
// The writer both footing reports share (private to the reports): the records they read, the
// unit texts and tab stops, the title lines and the chapter of the material quantities.
#include <exception>
#include <string>

#include "common/report/cornice_relazione.h"
#include "common/util/vettori.h"
#include "common/plinto/report/relazione_plinto.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/plinto/report/tabella_ferri_plinto.h"
#include "runtime/numbers.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor::relazione_plinto {

inline const std::string kCm2 = "/cm\xC2\xB2] ";
inline const std::string kM3 = "/m\xC2\xB3] ";

class ScrittorePlinto : public relazione::ScrittoreRelazione {
public:
    ScrittorePlinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c)
        : ScrittoreRelazione(box, c, "07-CFR "),
          c(c),
          d(*c.Dati),
          e(*c.Riverifica),
          r(e.Risultati),
          k(r.Calcolo),
          p(r.Progetto),
          v(r.Verifiche),
          s(e.Somme),
          m(r.MaterialiProgetto),
          font_(c.Font) {}

    const ContestoRelazionePlinto& c;
    const DatiPlinto& d;
    const RiverificaPlinto& e;
    const RisultatiPlinto& r;
    const PlintoCalcolo& k;
    const ProgettoPlinto& p;
    const VerifichePlinto& v;
    const SommeFerriPlinto& s;
    const MaterialiCalcolo& m;
    int NumTabella = 0;
    double PesoTotaleFerri = 0;

    // An input as the engineer typed it: its own decimals, none when whole (31.5 stays 31.5,
    // never 32).
    static std::string Digitato(double v) { return F(v, "0.####"); }

    bool si() const { return cornice.SistemaUniMis == "SI"; }
    double u() const { return si() ? 10 : 1; }
    std::string Ut() const { return !c.UMForzaTon.empty() ? c.UMForzaTon : si() ? "[kN" : "[t"; }
    std::string UF() const { return !cornice.UMForza.empty() ? cornice.UMForza : si() ? "[daN" : "[kg"; }
    // Tab stops by unit ("SI" ten further left where a force is in the unit).
    int Tsig() const { return si() ? 437 : 447; }
    int Tpeso() const { return si() ? 445 : 455; }
    int Tforza() const { return si() ? 478 : 488; }
    int Tmom() const { return si() ? 462 : 472; }
    // A stored force [kg] or moment [kgm] in t or kN (t·m, kN·m).
    double T(double x) const { return x * u() / 1000; }

    void riga(int tabpos, const std::string& etichetta, const std::string& unita, const std::string& valore,
              int acapi = 1) {
        tab(tabpos);
        testo(etichetta + "\t" + unita + valore);
        acapo(acapi);
    }
    // A label with a Greek letter and a subscript, then its unit and value.
    void simbolica(int tabpos, const std::string& prima, const char* lettera, const std::string& ped,
                   const std::string& unita, const std::string& valore) {
        tab(tabpos);
        testo(prima);
        simbolo(lettera);
        pedice(ped);
        testo(")\t" + unita + valore);
        acapo(1);
        fine_riga();
    }
    void titolo() {
        tab(40);
        dimensione(11);
        grassetto(true);
        testo(rt::ucase(rt::trim(cornice.TitoloModulo.empty() ? std::string("Plinto diretto") : cornice.TitoloModulo)) +
              " IN C.A. ");
        acapo(2);
    }
    void schema(bool ta) {
        grassetto(true);
        testo("Schema statico:");
        acapo(2);
        if (p.Rigido)
            testo(std::string("Il plinto \xC3\xA8 considerato a comportamento rigido ") +
                  (ta ? "ed il calcolato eseguito come " : "e calcolato come ") + "espansione del pilastro.");
        else
            testo(std::string("Il plinto \xC3\xA8 considerato a comportamento elastico ") +
                  (ta ? "ed il calcolato eseguito a flessione " : "e calcolato a flessione ") +
                  "ed a taglio secondo uno schema di 4 mensole incastrate al pilastro.");
        acapo(2);
    }
    // The plan picture "Pianta e sezioni del plinto", centred; a missing one is named in its place.
    void pianta() {
        centrato();
        acapo(1);
        const std::size_t prima = mancanti.size();
        immagine("_Pianta.bmp");
        if (mancanti.size() > prima) testo("[Immagine non disponibile: " + cornice.NomeFileBase + "_Pianta.bmp]");
        acapo(1);
        sinistra();
        dimensione(11);
        acapo(1);
    }
    // Chapter 4: the bar tables, then steel, concrete, the percentage and the steel per m³.
    void computo(const std::string& titolo_capitolo) {
        dimensione(11);
        testo(titolo_capitolo);
        acapo(2);
        PesoTotaleFerri = CreaRTF_TabFe(box, font_, *c.Armature, NumTabella, m.PesoSpecAcciaio);
        box.SetSelUnderline(false);
        grassetto(false);
        const double V = VolumeClsPlinto(d, p);
        riga(479, "Acciaio tipo " + m.TipoAcciaio, "[kg] ", F(ArrotondaEccesso(PesoTotaleFerri), "0"));
        riga(476, "Calcestruzzo classe " + m.ClasseCls + " (Rck=" + rt::number_text(m.Rck) + ")", "[m\xC2\xB3] ",
             F(V, "0.00"), 2);
        riga(481, "Percentuale di armatura in peso", "[%] ",
             V > 0 && m.PesoSpecCls > 0 ? F(100 * PesoTotaleFerri / (m.PesoSpecCls * V), "0.00") : "-");
        riga(455, "Incidenza peso armatura sul volume cls", "[kg/m\xC2\xB3] ", V > 0 ? F(PesoTotaleFerri / V, "0.00") : "-");
    }

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

// The whole report under one rule: a check's failure is marked and counted, a missing picture
// named, a failure while writing leaves the report unsaved and says why.
template <class Corpo>
EsitoRelazione Scrivi(platform::RichTextBox& box, const ContestoRelazionePlinto& c, Corpo&& corpo) {
    if (!c.Dati || !c.Riverifica || !c.Riverifica->Riuscito || !c.Armature) {
        EsitoRelazione e;
        e.Messaggi.push_back("La relazione di calcolo non \xC3\xA8 stata scritta: manca la verifica delle armature.");
        return e;
    }
    ScrittorePlinto w(box, c);
    try {
        w.inizio();
        corpo(w);
    } catch (const rt::Error& x) {
        return relazione::interrotta(w, "La relazione di calcolo non \xC3\xA8 stata completata n\xC3\xA9 salvata:\r\n",
                                     "Errore " + std::to_string(x.number()) + ": " + std::string(x.description()));
    } catch (const std::exception& x) {
        return relazione::interrotta(w, "La relazione di calcolo non \xC3\xA8 stata completata n\xC3\xA9 salvata:\r\n",
                                     x.what());
    }
    return w.chiusura();
}

}  // namespace dunor::relazione_plinto
