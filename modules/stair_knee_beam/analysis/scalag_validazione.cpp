#include "modules/stair_knee_beam/analysis/scalag_validazione.h"

#include <cmath>

#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

std::string v(double x) { return rt::number_text(x); }

}  // namespace

int SchedaCasellaScalaG(int i) {
    if (i <= kSgFcd || (i >= kSgTauRd && i <= kSgCoeffOmog)) return 0;
    if (i <= kSgAltezzaTraveTestataSx) return 1;
    return 2;
}

EsitoVerificaScalaG ControllaCampiVuotiScalaG(const DatiScalaG& d) {
    EsitoVerificaScalaG e;
    for (int i = 0; i <= kSgBaseTraveTestataSx; ++i) {
        if (d.SolaioAlleggerito != 1 && i >= kSgSpessoreSoletta && i <= kSgInterasseTravetti) continue;
        if (!d.TXT_Dati[static_cast<std::size_t>(i)].empty()) continue;
        e.ok = false;
        e.casella = i;
        e.scheda = 1;
        e.messaggio = kMessaggioCampoVuotoScalaG;
        return e;
    }
    return e;
}

namespace {

// One check of the input, step by step: the sizes, the spans and the landing's joists, the
// abscissae and the adjacent floor, the loads, then the questions. A step answers true when a
// refusal ended the check.
class VerificaScalaG {
public:
    VerificaScalaG(const DatiScalaG& dati, const MostraMessaggioScalaG& mostra, const std::string& acapo)
        : d(dati), mostra_(mostra), acapo_(acapo), negativo_(acapo + "Valore negativo non ammesso."),
          non_ammesso_(acapo + "Valore non ammesso.") {
        GeoTravetto(d);
    }

    EsitoVerificaScalaG Esegui() {
        if (misure() || travi_e_gradini() || luci_e_travetti() || ascisse_e_solaio_ortogonale() || carichi()) return e_;
        // The questions come last, and only for data that can run: their OK or Sì goes on, which a
        // refused value would not let them do.
        if (e_.ok) domande();
        return e_;
    }

private:
    void ferma(int casella, const std::string& testo) {
        e_.ok = false;
        e_.casella = casella;
        e_.scheda = SchedaCasellaScalaG(casella);
        e_.messaggio = testo;
    }
    bool rifiuta(int casella, const std::string& testo) {
        mostra_(testo, TipoMessaggioScalaG::Rifiuto);
        ferma(casella, testo);
        return true;
    }
    // True when the user goes on; otherwise the check has stopped on `casella`.
    bool chiedi(int casella, const std::string& testo, TipoMessaggioScalaG tipo) {
        if (mostra_(testo, tipo)) return true;
        ferma(casella, testo);
        return false;
    }

    bool misure();
    bool travi_e_gradini();
    bool luci_e_travetti();
    bool ascisse_e_solaio_ortogonale();
    bool carichi();
    void domande();

    DatiScalaG d;  // a copy, its block width worked out again
    const MostraMessaggioScalaG& mostra_;
    const std::string& acapo_;
    const std::string negativo_, non_ammesso_;
    EsitoVerificaScalaG e_;
};

// The cover, the homogenisation factor, the landing's depth, and the spans and widths that may
// not be negative or nil.
bool VerificaScalaG::misure() {
    const std::string& acapo = acapo_;
    if (d.Copriferro < 2)
        return rifiuta(kSgCopriferro, "Copriferro=" + v(d.Copriferro) + ": Valore non ammesso." + acapo + "Valore minimo: 2");
    if (d.CoeffOmog == 0)
        return rifiuta(kSgCoeffOmog,
                       "Coeff. omogen.=" + v(d.CoeffOmog) + ": Valore non ammesso." + acapo + "Valore consigliato: 15");
    if (d.AltezzaPianerottolo < 8)
        return rifiuta(kSgAltezzaPianerottolo,
                       "Altezza solaio=" + v(d.AltezzaPianerottolo) + ": Valore non ammesso." + acapo + "Valore minimo: 8");
    struct Negativo {
        double valore;
        int casella;
        const char* nome;
    };
    for (const Negativo& n : {Negativo{d.LuceRampa, kSgLuceRampa, "Luce Rampa = "},
                              Negativo{d.LucePianerottoloSx, kSgLucePianerottoloSx, "Luce pianerottolo sinistro = "},
                              Negativo{d.LucePianerottoloDx, kSgLucePianerottoloDx, "Luce pianerottolo destro = "},
                              Negativo{d.LuceSbalzoSx, kSgLuceSbalzoSx, "Luce sbalzo sinistro = "},
                              Negativo{d.LuceSbalzoDx, kSgLuceSbalzoDx, "Luce sbalzo destro = "},
                              Negativo{d.LarghezzaRampa, kSgLarghezzaRampa, "Larghezza Rampa = "},
                              Negativo{d.LarghezzaTrombino, kSgLarghezzaTrombino, "Larghezza Tromba = "},
                              Negativo{d.LarghezzaPilastroSx, kSgLarghezzaPilastroSx, "Larghezza appoggio sinistro = "},
                              Negativo{d.LarghezzaPilastroDx, kSgLarghezzaPilastroDx, "Larghezza appoggio destro = "}})
        if (n.valore < 0) return rifiuta(n.casella, n.nome + v(n.valore) + negativo_);
    // A level flight has no inclination to divide by, nor a vertical one a cosine: the loads of
    // a flight of length 0 would be astronomical.
    if (d.LuceRampa == 0) return rifiuta(kSgLuceRampa, "Luce Rampa = 0" + non_ammesso_);
    // The steps stand out from the knee beam by the flight's width, on the flight's slab: the
    // design would lay bars on a stair without either.
    if (d.LarghezzaRampa == 0) return rifiuta(kSgLarghezzaRampa, "Larghezza Rampa = 0" + non_ammesso_);
    if (!(d.SpessoreSolettaRampa > 0))
        return rifiuta(kSgSpessoreSolettaRampa, "Soletta rampa = " + v(d.SpessoreSolettaRampa) + non_ammesso_ + acapo +
                                                    "Il valore deve essere maggiore di 0.");
    // A cantilever needs a column to stand out from.
    if (d.LarghezzaPilastroSx == 0 && d.LuceSbalzoSx > 0)
        return rifiuta(kSgLarghezzaPilastroSx, "Larghezza appoggio sinistro = 0" + non_ammesso_);
    if (d.LarghezzaPilastroDx == 0 && d.LuceSbalzoDx > 0)
        return rifiuta(kSgLarghezzaPilastroDx, "Larghezza appoggio destro = 0" + non_ammesso_);
    return false;
}

// The beams' sections against the cover, the rise, the count of steps and their depth.
bool VerificaScalaG::travi_e_gradini() {
    // The bars and stirrups of a beam lie at the cover from each face: a section not wider and
    // deeper than twice the cover has no core (its torsion tube would be of area 0).
    struct Trave {
        int base, altezza;
        const char* nome;
    };
    for (const Trave& t : {Trave{kSgBaseTraveGinocchio, kSgAltezzaTraveGinocchio, "trave a ginocchio"},
                           Trave{kSgBaseTraveTestataSx, kSgAltezzaTraveTestataSx, "trave di testata sinistra"},
                           Trave{kSgBaseTraveTestataDx, kSgAltezzaTraveTestataDx, "trave di testata destra"}}) {
        const std::string testo = std::string("Sezione ") + t.nome + " troppo piccola per il copriferro.";
        if (*ValoreCampoScalaG(d, t.base) <= 2 * d.Copriferro) return rifiuta(t.base, testo);
        if (*ValoreCampoScalaG(d, t.altezza) <= 2 * d.Copriferro) return rifiuta(t.altezza, testo);
    }
    if (d.DislivelloPianerottoli == 0) return rifiuta(kSgDislivelloPianerottoli, "Dislivello nullo." + non_ammesso_);
    if (d.NumGradini < 2)
        return rifiuta(kSgNumGradini, "Calcolo non eseguibile." + acapo_ + "Aumentare il numero dei gradini.");
    // The step's bars lie at the cover below its top: a step whose depth (slab and riser across
    // the slope, less 3) does not exceed the cover has no effective depth.
    if (!(AltezzaGradinoScalaG(d) > d.Copriferro)) return rifiuta(kSgSpessoreSolettaRampa, kMessaggioGradinoScalaG);
    return false;
}

// The total span, and the lightened landing's topping and joists.
bool VerificaScalaG::luci_e_travetti() {
    if (d.LuceComplessiva <= 0) {
        const std::string testo = "Luce complessiva = " + v(d.LuceComplessiva) + non_ammesso_;
        mostra_(testo, TipoMessaggioScalaG::Rifiuto);
        for (int i : {kSgLuceRampa, kSgLucePianerottoloSx, kSgLucePianerottoloDx})
            if (*ValoreCampoScalaG(d, i) <= 0) {
                ferma(i, testo);
                return true;
            }
        // A total that does not match its parts: the other checks go on, the run is refused.
        ferma(-1, testo);
    }
    if (d.SolaioAlleggerito != 1) return false;
    const std::string& acapo = acapo_;
    // The joists' section is built on these three: none may be negative, nor a joist or its
    // spacing nil.
    if (d.SpessoreSoletta < 0)
        return rifiuta(kSgSpessoreSoletta, "Spessore soletta pianerottoli = " + v(d.SpessoreSoletta) + negativo_);
    if (!(d.LarghezzaTravetto > 0))
        return rifiuta(kSgLarghezzaTravetto, "Larghezza travetto = " + v(d.LarghezzaTravetto) + non_ammesso_ + acapo +
                                                 "Il valore deve essere maggiore di 0.");
    if (!(d.InterasseTravetti > 0))
        return rifiuta(kSgInterasseTravetti, "Interasse travetti = " + v(d.InterasseTravetti) + non_ammesso_ + acapo +
                                                 "Il valore deve essere maggiore di 0.");
    // A topping thicker than the landing, or a joist wider than its spacing, leaves ribs or
    // blocks of negative size: their weight and the section would come out negative.
    if (d.SpessoreSoletta > d.AltezzaPianerottolo)
        return rifiuta(kSgSpessoreSoletta, "Spessore soletta pianerottoli (" + v(d.SpessoreSoletta) +
                                               " cm) superiore all'altezza del solaio (" + v(d.AltezzaPianerottolo) +
                                               " cm). Valore non ammesso.");
    if (d.LarghezzaTravetto > d.InterasseTravetti)
        return rifiuta(kSgLarghezzaTravetto, "Larghezza travetto (" + v(d.LarghezzaTravetto) +
                                                 " cm) superiore all'interasse (" + v(d.InterasseTravetti) +
                                                 " cm). Valore non ammesso.");
    return false;
}

// The concentrated actions within the stair, and the floor that bears on it.
bool VerificaScalaG::ascisse_e_solaio_ortogonale() {
    const double inizio = -d.LuceSbalzoSx, fine = d.LuceComplessiva + d.LuceSbalzoDx;
    struct Ascissa {
        double valore;
        int casella;
        const char* nome;
    };
    for (const Ascissa& a : {Ascissa{d.AscissaF1, kSgAscissaF1, "Ascissa Forza 1"},
                             Ascissa{d.AscissaF2, kSgAscissaF2, "Ascissa Forza 2"},
                             Ascissa{d.AscissaM1, kSgAscissaM1, "Ascissa Momento 1"},
                             Ascissa{d.AscissaM2, kSgAscissaM2, "Ascissa Momento 2"}})
        if (a.valore < inizio || a.valore > fine)
            return rifiuta(a.casella, std::string(a.nome) + " esterna alle dimensioni della scala." + acapo_);
    if (d.AzioniSolaioAdiacente != 1) return false;
    if (d.LuceSolaioOrtogonale <= 0)
        return rifiuta(kSgLuceSolaioOrtogonale,
                       "Luce solaio ortogonale alla scala = " + v(d.LuceSolaioOrtogonale) + non_ammesso_);
    if (d.CaricoPermSolaioOrtogonale <= 0)
        return rifiuta(kSgCaricoPermSolaioOrtogonale,
                       "Carico fisso solaio ortogonale alla scala = " + v(d.CaricoPermSolaioOrtogonale) + non_ammesso_);
    if (d.CaricoVarSolaioOrtogonale < 0)
        return rifiuta(kSgCaricoVarSolaioOrtogonale,
                       "Carico acc. solaio ortogonale alla scala = " + v(d.CaricoVarSolaioOrtogonale) + non_ammesso_);
    return false;
}

// The loads an engineer types stay far below these; beyond them a value typed with extra
// digits would reach the design and count bars past any real beam.
bool VerificaScalaG::carichi() {
    struct Carico {
        double valore;
        int casella;
        const char* nome;
        double massimo;
    };
    for (const Carico& c :
         {Carico{d.CaricoG1Rampa, kSgCaricoG1Rampa, "Carico fisso strutturale rampa = ", kCaricoMassimoScalaG},
          Carico{d.CaricoG1Pianerottolo, kSgCaricoG1Pianerottolo, "Carico fisso strutt. pianerottolo = ",
                 kCaricoMassimoScalaG},
          Carico{d.CaricoG2Rampa, kSgCaricoG2Rampa, "Carico fisso non strutturale rampa = ", kCaricoMassimoScalaG},
          Carico{d.CaricoG2Pianerottolo, kSgCaricoG2Pianerottolo, "Carico fisso non strutt. pianerottolo = ",
                 kCaricoMassimoScalaG},
          Carico{d.CaricoVariabile, kSgCaricoVariabile, "Carico variabile = ", kCaricoMassimoScalaG},
          Carico{d.CaricoPermSolaioOrtogonale, kSgCaricoPermSolaioOrtogonale, "Carico perman. solaio = ",
                 kCaricoMassimoScalaG},
          Carico{d.CaricoVarSolaioOrtogonale, kSgCaricoVarSolaioOrtogonale, "Carico variabile solaio = ",
                 kCaricoMassimoScalaG},
          Carico{d.ForzaF1, kSgForzaF1, "Forza conc.1 = ", kAzioneConcentrataMassimaScalaG},
          Carico{d.ForzaF2, kSgForzaF2, "Forza conc.2 = ", kAzioneConcentrataMassimaScalaG},
          Carico{d.MomentoM1, kSgMomentoM1, "Mom. conc.1 = ", kAzioneConcentrataMassimaScalaG},
          Carico{d.MomentoM2, kSgMomentoM2, "Mom. conc.2 = ", kAzioneConcentrataMassimaScalaG}})
        if (!(std::fabs(c.valore) <= c.massimo))
            return rifiuta(c.casella, c.nome + v(c.valore) + acapo_ + "Valore troppo grande non ammesso (max " +
                                          v(c.massimo) + ").");
    return false;
}

// The landing's depth, then the lightened landing's topping and joists: a question answered No
// ends the check.
void VerificaScalaG::domande() {
    const std::string& acapo = acapo_;
    if (d.AltezzaPianerottolo < (2 * d.LarghezzaRampa + d.LarghezzaTrombino + d.BaseTraveGinocchio) / 30 &&
        !chiedi(kSgAltezzaPianerottolo,
                "Altezza del pianerottolo < di 1/30 della luce " + acapo +
                    "'Annulla' per rettificare il valore dell'altezza;" + acapo + "'OK' per proseguire.",
                TipoMessaggioScalaG::OkAnnulla))
        return;
    if (d.SolaioAlleggerito != 1) return;
    const auto domanda = [&](int casella, const std::string& testo) {
        return chiedi(casella, testo + acapo + "Procedere comunque?", TipoMessaggioScalaG::SiNo);
    };
    if (d.SpessoreSoletta < 4 &&
        !domanda(kSgSpessoreSoletta, "Spessore soletta pianerottoli = " + v(d.SpessoreSoletta) + " cm. Valore non ammesso."))
        return;
    if (d.InterasseTravetti > 15 * d.SpessoreSoletta &&
        !domanda(kSgInterasseTravetti, "Interasse (" + v(d.InterasseTravetti) +
                                           " cm) superiore a 15 volte lo spessore soletta. Valore non ammesso."))
        return;
    if (d.InterasseTravetti > 80 &&
        !domanda(kSgInterasseTravetti, "Interasse (" + v(d.InterasseTravetti) + " cm) superiore a 80 cm. Valore non ammesso."))
        return;
    if (d.LarghezzaTravetto < 5 &&
        !domanda(kSgLarghezzaTravetto,
                 "Larghezza travetto (" + v(d.LarghezzaTravetto) + " cm) inferiore a 5 cm. Valore non ammesso."))
        return;
    if (d.LarghezzaTravetto < d.InterasseTravetti / 8 &&
        !domanda(kSgLarghezzaTravetto, "Larghezza travetto (" + v(d.LarghezzaTravetto) +
                                           " cm) inferiore a 1/8 dell'interasse. Valore non ammesso."))
        return;
    if (d.SpessoreSolettaRampa < 4)
        domanda(kSgSpessoreSolettaRampa, "Spessore soletta scala = " + v(d.SpessoreSolettaRampa) + " cm. Valore non ammesso.");
}

}  // namespace

EsitoVerificaScalaG VerificaDatiScalaG(const DatiScalaG& dati, const MostraMessaggioScalaG& mostra,
                                       const std::string& acapo) {
    return VerificaScalaG(dati, mostra, acapo).Esegui();
}

}  // namespace dunor
