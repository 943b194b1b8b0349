// The maintenance plan annex of the wall's limit-state report: its prose as data, one function per
// chapter of the plan, written by one loop with the heading styles of its kinds of piece.
#include "modules/retaining_wall/report/piano_manutenzione.h"

namespace dunor {

namespace {

using T = VocePianoManutenzione::Tipo;
constexpr int R = 1, G = 2, E = 3;  // with bars, gravity, both

// The title and the plan's general part.
std::vector<VocePianoManutenzione> VociGeneralita() {
    return {
        {T::Titolo, E, {"PIANO DI MANUTENZIONE"}, 2},
        {T::Manuale, E, {"Generalit\xC3\xA0"}, 2},
        {T::Testo, E,
         {"Il presente Piano di Manutenzione prevede, pianifica e programma l'attivit\xC3\xA0 di manutenzione ",
          "delle parti strutturali dell'opera, al fine di mantenerne nel tempo la funzionalit\xC3\xA0, le caratteristiche ",
          "di qualit\xC3\xA0, l'efficienza ed il valore economico. Il piano \xC3\xA8 costituito dai seguenti ",
          "documenti operativi:"},
         2},
        {T::Punto, E, {"Manuale d'Uso"}, 1},
        {T::Punto, E, {"Manuale di Manutenzione"}, 1},
        {T::Punto, E, {"Programma di Manutenzione"}, 2},
        {T::Testo, R,
         {"Trattandosi, nel caso specifico, della progettazione di Opere di Sostegno con struttura ",
          "in cemento armato, il presente piano si limita agli aspetti propri di tale ",
          "tipologia di opere, fornendo le indicazioni necessarie per una corretta manutenzione edile."},
         2},
        {T::Testo, G,
         {"Trattandosi, nel caso specifico, della progettazione di Opere di Sostegno a gravit\xC3\xA0, in ",
          "calcestruzzo non armato, il presente piano si limita agli aspetti propri di tale ",
          "tipologia di opere, fornendo le indicazioni necessarie per una corretta manutenzione edile."},
         2},
        {T::Testo, E, {""}, 1},
    };
}

// The manual of use.
std::vector<VocePianoManutenzione> VociManualeUso() {
    return {
        {T::Manuale, E, {"Manuale d'Uso"}, 2},
        {T::Elemento, E, {"Descrizione e collocazione nell'intervento"}, 1},
        {T::Testo, R,
         {"L'intervento  in esame prevede la costruzione in opera di un muro di sostegno ", "in calcestruzzo armato, ",
          "ubicato {LUOGO}."},
         2},
        {T::Testo, G,
         {"L'intervento  in esame prevede la costruzione in opera di un muro di sostegno ",
          "in calcestruzzo non armato, ", "ubicato {LUOGO}."},
         2},
        {T::Elemento, E, {"Modalit\xC3\xA0 d'uso corretto"}, 1},
        {T::Testo, E,
         {"Non \xC3\xA8 consentito apportare modifiche o comunque compromettere l'integrit\xC3\xA0 delle strutture ",
          "per nessuna ragione."},
         1},
        {T::Testo, E, {"In caso di accertata anomalia occorre consultare al pi\xC3\xB9 presto un tecnico abilitato."}, 2},
        {T::Testo, E, {""}, 1},
    };
}

// The maintenance manual up to its list of defects.
std::vector<VocePianoManutenzione> VociManualeManutenzione() {
    return {
        {T::Manuale, E, {"Manuale di Manutenzione"}, 2},
        {T::Elemento, E, {"Risorse necessarie per l'intervento manutentivo"}, 1},
        {T::Testo, E,
         {"Per eseguire le manutenzioni, contemplate nel presente piano di manutenzione dell\xE2\x80\x99opera, ",
          "occorre affidarsi ad idonea impresa edile."},
         2},
        {T::Elemento, E, {"Livello minimo delle prestazioni"}, 1},
        {T::Testo, R,
         {"Le opere in c.a. devono garantire la durabilit\xC3\xA0 nel tempo in funzione della classe di ",
          "esposizione ambientale, resistendo alle tensioni di esercizio senza perdita di funzionalit\xC3\xA0 ",
          "e conservando lo spessore e l'integrit\xC3\xA0 del copriferro a protezione delle armature, ",
          "secondo le prescrizioni di progetto."},
         1},
        {T::Testo, G,
         {"Le opere in calcestruzzo devono garantire la durabilit\xC3\xA0 nel tempo in funzione della ",
          "classe di esposizione ambientale e delle condizioni di esercizio, mantenendo la ",
          "compattezza e l'integrit\xC3\xA0 del materiale senza perdita di funzionalit\xC3\xA0, ",
          "secondo le prescrizioni di progetto."},
         1},
        {T::Testo, E,
         {"Gli elementi costituenti le opere di sostegno non dovranno presentare fessurazioni ",
          "o altre alterazioni superficiali."},
         1},
        {T::Testo, E,
         {"Per i livelli minimi prestazionali si rimanda alle norme vigenti in materia al ",
          "momento della progettazione."},
         2},
    };
}

// The defects that can be seen on the wall.
std::vector<VocePianoManutenzione> VociAnomalie() {
    return {
        {T::Elemento, E, {"Anomalie riscontrabili"}, 1},
        {T::Etichetta, E,
         {"Alveolazione: ",
          "degradazione che si manifesta con la formazione di cavit\xC3\xA0 di forme e dimensioni ",
          "variabili, dovuta a processi di natura fisico-chimica; le cavit\xC3\xA0 possono presentarsi ",
          "distribuite in modo uniforme sulla superficie o concentrate in zone limitate, ",
          "spesso in corrispondenza di difetti di getto o di vibrazione del calcestruzzo."},
         2},
        {T::Etichetta, E,
         {"Bolle d'aria: ",
          "alterazione della superficie del calcestruzzo caratterizzata dalla presenza di fori di ",
          "piccolo diametro, dovuti all'aria inglobata durante il getto e non espulsa con la vibrazione."},
         2},
        {T::Etichetta, E, {"Cavillature superficiali: ", "sottile trama di fessure sulla superficie del calcestruzzo."}, 2},
        {T::Etichetta, E,
         {"Crosta: ", "deposito superficiale, duro e fragile, di spessore variabile, generalmente di colore nero."},
         2},
        {T::Etichetta, E, {"Decolorazione: ", "alterazione cromatica della superficie."}, 2},
        {T::Etichetta, E,
         {"Deposito superficiale: ",
          "accumulo di pulviscolo atmosferico o di altri materiali estranei, di spessore ",
          "variabile, poco coerente e poco aderente al materiale sottostante."},
         2},
        {T::Etichetta, E,
         {"Disgregazione: ",
          "decoesione caratterizzata da distacco di granuli o cristalli, generato da minime sollecitazioni meccaniche."},
         2},
        {T::Etichetta, E,
         {"Distacco: ",
          "disgregazione e distacco di parti notevoli di materiale, che pu\xC3\xB2 manifestarsi ",
          "anche mediante espulsione di porzioni del calcestruzzo superficiale."},
         2},
        {T::Etichetta, E,
         {"Efflorescenze: ",
          "formazione di sostanze, generalmente di colore biancastro e di aspetto ",
          "cristallino, polverulento o filamentoso, sulla superficie del manufatto, dovute ",
          "alla migrazione ed alla cristallizzazione dei sali solubili trasportati dall'acqua ",
          "che attraversa il calcestruzzo."},
         2},
        {T::Etichetta, E,
         {"Erosione superficiale: ",
          "asportazione di materiale dalla superficie, dovuta a processi di natura diversa. ",
          "Quando sono note le cause di degradazione, possono essere utilizzati anche termini ",
          "come erosione per abrasione o per corrasione (cause meccaniche), erosione per ",
          "corrosione (cause chimiche e biologiche), erosione per usura (cause antropiche)."},
         2},
        {T::Etichetta, E,
         {"Lesioni: ",
          "si manifestano con l'interruzione del tessuto murario. Le caratteristiche ",
          "e l'andamento delle lesioni ne permettono di solito l'identificazione della causa."},
         2},
        {T::Etichetta, E,
         {"Patina biologica: ",
          "strato sottile, morbido e omogeneo, aderente alla superficie ",
          "e di evidente natura biologica, di colore variabile, per lo pi\xC3\xB9 verde; la patina ",
          "biologica \xC3\xA8 costituita prevalentemente da microrganismi cui possono aderire polvere e terriccio."},
         2},
        {T::Etichetta, E,
         {"Polverizzazione: ",
          "decoesione, che si manifesta con la caduta spontanea dei materiali costituenti ",
          "sotto forma di polvere o granuli."},
         2},
        {T::Etichetta, E,
         {"Presenza di vegetazione: ",
          "presenza di vegetazione, caratterizzata dalla formazione ",
          "di licheni, muschi e piante lungo la superficie del muro."},
         2},
        {T::Etichetta, E,
         {"Rigonfiamento: ",
          "variazione della sagoma che interessa l'intero spessore del materiale ",
          "e che si manifesta soprattutto in elementi lastriformi; ben riconoscibile, essendo ",
          "dato dal variare della curvatura dei piani originali."},
         2},
        {T::Etichetta, E,
         {"Scheggiature: ",
          "distacco di piccole parti di materiali lungo i bordi e gli spigoli degli elementi in calcestruzzo."},
         2},
        {T::Etichetta, E,
         {"Umidit\xC3\xA0: ",
          "presenza di umidit\xC3\xA0 dovuta spesso a risalita capillare, o comparsa ",
          "di macchie e chiazze dovute all'infiltrazione dell'acqua contenuta nel terrapieno."},
         2},
        {T::Etichetta, E,
         {"Inefficienza dei sistemi di drenaggio: ",
          "causata da occlusione dei canaletti di drenaggio, per effetto di ",
          "depositi di terriccio, detriti o vegetazione, con aumento della spinta idrostatica sul muro."},
         2},
        {T::Etichetta, R,
         {"Esposizione dei ferri di armatura: ",
          "distacchi di parte di calcestruzzo superficiale (copriferro) ed ",
          "esposizione dei ferri di armatura a fenomeni di corrosione per l'azione ",
          "degli agenti atmosferici."},
         2},
        {T::Etichetta, R,
         {"Fessurazioni: ",
          "degradazione che si manifesta con la formazione di soluzioni di ",
          "continuit\xC3\xA0 nel materiale, con spostamento reciproco delle parti; le fessure ",
          "possono essere dovute al ritiro, a variazioni termiche, a sollecitazioni superiori ",
          "a quelle di progetto o alla corrosione delle armature, e favoriscono l'ingresso ",
          "di acqua e di agenti aggressivi verso i ferri."},
         2},
        {T::Etichetta, E,
         {"Cedimenti: ",
          "dissesti dovuti a cedimenti di natura e causa diverse, talvolta con ",
          "manifestazioni di lesioni e rotazioni dell'opera."},
         2},
        {T::Etichetta, E, {"Mancanza: ", "caduta e perdita di parti di materiale dal manufatto."}, 2},
        {T::Etichetta, E, {"Non perpendicolarit\xC3\xA0 dell'opera: ", "dovuta a dissesti o eventi di natura diversa."}, 2},
        {T::Etichetta, E,
         {"Intasamento dei filtri o dei drenaggi: ",
          "dovuto a presenza di detriti e materiale incoerente, ",
          "che impedisce il regolare deflusso delle acque a tergo del muro."},
         2},
    };
}

// The maintenance work: by the owner, by specialists.
std::vector<VocePianoManutenzione> VociManutenzioni() {
    return {
        {T::Elemento, E, {"Manutenzioni eseguibili direttamente dall'utente"}, 1},
        {T::Testo, E,
         {"Nessuna manutenzione pu\xC3\xB2 essere eseguita direttamente dall\xE2\x80\x99utente, se non i controlli ",
          "a vista dello stato dell'opera; gli interventi di manutenzione vanno affidati ",
          "ad idonea impresa edile."},
         1},
        {T::Testo, R,
         {"In particolare, potr\xC3\xA0 essere individuata la eventuale presenza di processi di corrosione ",
          "con progressiva riduzione del copriferro, o la comparsa di lesioni e fessurazioni."},
         1},
        {T::Testo, G,
         {"In particolare, potr\xC3\xA0 essere individuata la eventuale presenza di processi di corrosione ",
          "della superficie del muro in calcestruzzo, o la comparsa di lesioni e fessurazioni."},
         1},
        {T::Testo, E, {""}, 2},
        {T::Elemento, E, {"Manutenzioni eseguibili a cura di personale specializzato"}, 1},
        {T::Etichetta, R,
         {"Ripristino copriferro: ", "con idonea malta cementizia, previa pulizia delle parti ammalorate."},
         2},
        {T::Etichetta, R, {"Ripristino dei sistemi di drenaggio: ", "mediante pulitura dei canaletti di drenaggio."}, 2},
        {T::Etichetta, E,
         {"Pulizia: ", "mediante lavaggio a pressione e/o spazzolatura delle parti a vista del muro, ",
          "per la rimozione di eventuali depositi superficiali."},
         2},
        {T::Etichetta, E,
         {"Interventi strutturali: ",
          "interventi riparativi da effettuarsi in base al tipo di anomalia riscontrata ",
          "e previa diagnosi delle cause del difetto accertato da parte di un tecnico abilitato. ",
          "In caso di manifestazioni di cedimenti strutturali (lesioni, fessurazioni, rotazioni, ",
          "spostamenti) occorrer\xC3\xA0 effettuare un'attenta indagine e una verifica delle ",
          "condizioni dell'opera e del terreno, e procedere quindi al consolidamento ",
          "delle parti interessate."},
         2},
        {T::Testo, E, {""}, 1},
    };
}

// The maintenance programme and its sub-programme of performances.
std::vector<VocePianoManutenzione> VociSottoprogrammaPrestazioni() {
    return {
        {T::Manuale, E, {"Programma di Manutenzione"}, 2},
        {T::Sottoprogramma, E, {"Sottoprogramma delle Prestazioni"}, 2},
        {T::Testo, E,
         {"Il sottoprogramma delle Prestazioni prende in considerazione, per ciascuna classe di requisito ",
          "di seguito riportata, le prestazioni fornite dall'opera nel corso del suo ciclo di vita."},
         2},
        {T::Elemento, E, {"Protezione elettrica"}, 1},
        {T::Testo, E,
         {"Le strutture in sottosuolo devono impedire, in modo idoneo, eventuali dispersioni elettriche. ",
          "Le parti metalliche dell'opera devono essere collegate a terra, in modo da ",
          "assumere il potenziale del terreno circostante ed evitare il passaggio di ",
          "correnti vaganti attraverso le strutture."},
         2},
        {T::Elemento, E, {"Protezione dagli agenti chimici ed organici"}, 1},
        {T::Testo, R,
         {"Le strutture di contenimento, a seguito della presenza di organismi viventi ",
          "(animali, vegetali, microrganismi), non devono subire riduzioni di copriferro."},
         1},
        {T::Testo, E,
         {"Le strutture in sottosuolo non devono subire dissoluzioni o disgregazioni, n\xC3\xA8 ",
          "mutamenti di aspetto, a causa dell'azione di agenti aggressivi chimici presenti ",
          "nel terreno o nelle acque, conservando nel tempo le proprie caratteristiche ",
          "di resistenza e di impermeabilit\xC3\xA0."},
         2},
        {T::Elemento, E, {"Protezione dagli agenti atmosferici"}, 1},
        {T::Testo, E,
         {"Le strutture in sottosuolo non devono subire disgregazioni e variazioni dimensionali ",
          "a causa di cicli di gelo e disgelo; il calcestruzzo deve conservare nel tempo ",
          "le proprie caratteristiche di compattezza e di resistenza, senza che le ",
          "superfici a vista presentino degradi dovuti agli agenti atmosferici."},
         2},
        {T::Elemento, E, {"Stabilit\xC3\xA0"}, 1},
        {T::Testo, E,
         {"Le opere di sostegno, sotto l'effetto di carichi statici, dinamici e variabili devono assicurare ",
          "la stabilit\xC3\xA0 allo scorrimento, al ribaltamento, al carico limite del complesso ",
          "fondazione-terreno ed alla stabilit\xC3\xA0 globale del complesso opera-terreno."},
         2},
        {T::Testo, E,
         {"Le strutture in elevazione e nel sottosuolo devono essere in grado di contrastare le eventuali ",
          "manifestazioni di deformazioni e cedimenti rilevanti dovuti all'azione di sollecitazioni."},
         1},
        {T::Testo, E,
         {"I cedimenti al di sotto della fondazione dell'opera devono essere controllati, ",
          "in modo da risultare compatibili con la funzionalit\xC3\xA0 dell'opera e delle costruzioni vicine."},
         1},
        {T::Testo, E,
         {"In presenza di costruzioni preesistenti, interagenti con l'opera di sostegno, il comportamento ",
          "di queste ultime deve essere tenuto sotto controllo durante e dopo la costruzione."},
         1},
        {T::Testo, E,
         {"L'installazione di opportuna strumentazione, che permetta la misurazione delle grandezze ",
          "significative (spostamenti, rotazioni, pressioni interstiziali), consente di verificare ",
          "nel tempo il comportamento dell'opera."},
         2},
    };
}

// The sub-programme of checks.
std::vector<VocePianoManutenzione> VociSottoprogrammaControlli() {
    return {
        {T::Sottoprogramma, E, {"Sottoprogramma dei Controlli"}, 2},
        {T::Testo, E,
         {"Il sottoprogramma dei Controlli definisce il programma delle verifiche e dei controlli, al ",
          "fine di rilevare il livello prestazionale (qualitativo e quantitativo) nei successivi momenti ",
          "della vita dell'opera, individuando la dinamica della caduta delle prestazioni. I controlli ",
          "previsti sono essenzialmente del tipo di controllo a vista."},
         2},
        {T::Elemento, R, {"Controllo della integrit\xC3\xA0 delle opere in c.a."}, 1},
        {T::Testo, R,
         {"Il controllo dell'integrit\xC3\xA0 delle opere in c.a., va eseguito individuando la presenza di ",
          "eventuali anomalie, quali fessurazioni, distacchi del copriferro, esposizione e ",
          "corrosione dei ferri di armatura."},
         1},
        {T::Frequenza, R, {"Frequenza del controllo: annuale."}, 2},
        {T::Elemento, E, {"Verifica dello stato del calcestruzzo"}, 1},
        {T::Testo, E,
         {"La verifica dello stato del calcestruzzo, va effettuato controllando il degrado e/o ",
          "eventuali processi di carbonatazione. "},
         1},
        {T::Frequenza, E, {"Frequenza del controllo: annuale."}, 2},
        {T::Elemento, E, {"Controllo delle parti in vista dell'opera"}, 1},
        {T::Testo, E,
         {"Le parti in vista dell'opera, vanno controllate al fine di ricercare eventuali ",
          "anomalie, quali lesioni, rotazioni, spostamenti, efflorescenze, presenza di vegetazione ",
          "ed intasamento dei sistemi di drenaggio."},
         1},
        {T::Frequenza, E, {"Frequenza del controllo: annuale."}, 2},
        {T::Elemento, E, {"Controlli strutturali dettagliati"}, 1},
        {T::Testo, E,
         {"Controlli strutturali approfonditi vanno effettuati in occasione di manifestazioni ",
          "di dissesti, cedimenti o eventi straordinari (sismi, alluvioni, frane)."},
         1},
        {T::Frequenza, E, {"Frequenza del controllo: all'occorrenza."}, 2},
    };
}

// The sub-programme of maintenance work.
std::vector<VocePianoManutenzione> VociSottoprogrammaInterventi() {
    return {
        {T::Sottoprogramma, E, {"Sottoprogramma degli Interventi di Manutenzione"}, 2},
        {T::Elemento, E, {"Pulizia"}, 1},
        {T::Testo, E,
         {"Pulizia delle parti a vista del muro mediante lavaggio a pressione e/o spazzolatura, per la rimozione di ",
          "eventuali depositi superficiali, e pulitura dei canaletti di drenaggio."},
         1},
        {T::Frequenza, E, {"Frequenza dell'intervento: all'occorrenza."}, 2},
        {T::Elemento, R, {"Ripristino del Copriferro"}, 1},
        {T::Testo, R,
         {"In caso di necessit\xC3\xA0, effettuare il rispristino del copriferro con idonea malta cementizia, ",
          "previa pulizia delle parti ammalorate. "},
         1},
        {T::Frequenza, R, {"Frequenza dell'intervento: all'occorrenza."}, 2},
        {T::Elemento, E, {"Interventi riparativi sulle parti strutturali"}, 1},
        {T::Testo, E,
         {"Gli interventi riparativi devono effettuarsi, a seconda del tipo di anomalia riscontrata, ",
          "previa diagnosi delle cause del difetto accertato, da parte di un tecnico abilitato, ",
          "con le modalit\xC3\xA0 e i materiali da questi prescritti."},
         1},
        {T::Frequenza, E, {"Frequenza dell'intervento: all'occorrenza."}, 2},
        {T::Elemento, E, {"Consolidamento dell'opera"}, 1},
        {T::Testo, E,
         {"Consolidamento dell'opera, in seguito ad eventi straordinari (dissesti, cedimenti) o a cambiamenti ",
          "delle condizioni di carico o d'uso, da eseguirsi sulla base di un progetto redatto ",
          "da un tecnico abilitato."},
         1},
        {T::Frequenza, E, {"Frequenza dell'intervento: all'occorrenza."}, 2},
    };
}

// The whole plan in its order, each wall kind taking its pieces from it.
const std::vector<VocePianoManutenzione>& piano() {
    static const std::vector<VocePianoManutenzione> v = [] {
        std::vector<VocePianoManutenzione> t;
        for (auto&& parte : {VociGeneralita(), VociManualeUso(), VociManualeManutenzione(), VociAnomalie(),
                             VociManutenzioni(), VociSottoprogrammaPrestazioni(), VociSottoprogrammaControlli(),
                             VociSottoprogrammaInterventi()})
            t.insert(t.end(), parte.begin(), parte.end());
        return t;
    }();
    return v;
}

}  // namespace

std::vector<VocePianoManutenzione> VociPianoManutenzione(bool gravita) {
    std::vector<VocePianoManutenzione> out;
    const int muro = gravita ? G : R;
    for (const auto& v : piano())
        if (v.muri & muro) out.push_back(v);
    return out;
}

void PianoManutenzione(ScrittoreRelazioneMuro& w, bool gravita, const std::string& luogo) {
    auto corpo = [&] {
        // The prose after every heading in the report's running style.
        w.grassetto(false);
        w.corsivo(false);
        w.box.SetSelUnderline(false);
        w.dimensione(9.75);
    };
    for (const VocePianoManutenzione& v : VociPianoManutenzione(gravita)) {
        switch (v.tipo) {
        case T::Titolo:
            w.grassetto(true);
            w.box.SetSelFontName("Arial");
            w.dimensione(14);
            w.centrato();
            w.tabs_cm({0.5});
            w.testo(v.righe[0]);
            w.acapo(v.acapo);
            continue;
        case T::Manuale:
            w.centrato();
            w.grassetto(true);
            w.box.SetSelUnderline(false);
            w.dimensione(12);
            w.testo(v.righe[0]);
            w.acapo(v.acapo);
            w.sinistra();
            corpo();
            continue;
        case T::Elemento:
            w.grassetto(true);
            w.testo(v.righe[0]);
            w.acapo(v.acapo);
            corpo();
            continue;
        case T::Sottoprogramma:
            w.box.SetSelUnderline(true);
            w.grassetto(true);
            w.testo(v.righe[0]);
            w.acapo(v.acapo);
            corpo();
            continue;
        case T::Punto:
            w.testo("\t\xE2\x80\xA2 ");
            w.grassetto(true);
            w.testo(v.righe[0]);
            w.acapo(v.acapo);
            w.grassetto(false);
            continue;
        case T::Etichetta:
            w.dimensione(8);
            w.corsivo(true);
            w.grassetto(true);
            w.testo(v.righe[0]);
            corpo();
            for (std::size_t i = 1; i < v.righe.size(); ++i) w.testo(v.righe[i]);
            w.acapo(v.acapo);
            continue;
        case T::Frequenza:
            w.dimensione(8);
            w.corsivo(true);
            w.grassetto(true);
            w.testo(v.righe[0]);
            w.acapo(v.acapo);
            corpo();
            continue;
        case T::Testo:
            for (std::string r : v.righe) {
                const auto i = r.find("{LUOGO}");
                if (i != std::string::npos) r.replace(i, 7, luogo);
                if (!r.empty()) w.testo(r);
            }
            w.acapo(v.acapo);
            continue;
        }
    }
}

}  // namespace dunor
