#include "common/util/limiti_opzioni.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "runtime/numbers.h"

namespace dunor {

namespace {

using L = OpzioneModulo;


// The bounds, the same in every module that holds the option (the inverted beam's divisions
// start at 2). Diameters within the bar tables (6 … 30 mm; stirrups to 26), spacings and counts
// that the tables index, lengths of some metres, text heights that draw, the shares of the shear
// the boxes cap. The masonry's load per metre
// holds what its geometry gives at its bounds (unit weight × thickness × height), which the
// options page writes into it. A 0 is taken only where it is a value of its own (no edge beam, no
// finish, no partition load); a diameter, a spacing, a count, a block depth or a text height of 0
// is not taken: no run puts its own in its place.
constexpr LimiteOpzione kLimiti[] = {
    {L::FiMinPrinc, 5, 30},      {L::FiMinPar, 5, 30},       {L::FiMinRipart, 5, 30},   {L::FiMinStaf, 5, 26},
    {L::FiLegatura, 5, 30},      {L::PassoMinStaf, 5, 33},   {L::NumSezCampata, 1, 50}, {L::AncorDiritto, 0, 500},
    {L::AncorL, 0, 500},         {L::AncorUncino, 0, 500},   {L::AncStaf, 0, 100},      {L::TipoEstremi, 1, 4},
    {L::TaglioParete, 0, 0.5},   {L::TaglioSagomati, 0, 0.4}, {L::PercentFe, 0, 10},    {L::Cordolo, 0, 200},
    {L::Lateriz, 5, 200},        {L::LuceRipart, 0, 5000},   {L::AltTitolo, 0.5, 20},   {L::AltTesto, 0.5, 20},
    {L::AltQuote, 0.5, 20},      {L::SpessIntonaco, 0, 50},  {L::PSIntonaco, 0, 5000},  {L::SpessMassetto, 0, 50},
    {L::PSMassetto, 0, 5000},    {L::SpessPavimento, 0, 50}, {L::PSPavimento, 0, 5000}, {L::IncTramezzi, 0, 1000},
    {L::AltMuratura, 0, 2000},   {L::SpessMuratura, 0, 200}, {L::PSMuratura, 0, 5000},  {L::IncMuratura, 0, 200000},
    {L::IncTompagno, 0, 5000},   {L::TipoCaricoFiniture, 1, 2},
};


constexpr std::initializer_list<L> kFiniture = {L::SpessIntonaco, L::PSIntonaco,     L::SpessMassetto,
                                                L::PSMassetto,    L::SpessPavimento, L::PSPavimento};
constexpr std::initializer_list<L> kTesti = {L::AltTitolo, L::AltTesto, L::AltQuote};
constexpr std::initializer_list<L> kMuratura = {L::AltMuratura, L::SpessMuratura, L::PSMuratura, L::IncMuratura};

std::vector<LimiteOpzione> righe(std::initializer_list<std::initializer_list<L>> parti) {
    std::vector<LimiteOpzione> r;
    for (const auto& p : parti)
        for (L v : p) r.push_back(LimiteDi(v));
    return r;
}

// Each module's bounded lines in the order of its block.
std::array<std::vector<LimiteOpzione>, 21> tabella() {
    std::array<std::vector<LimiteOpzione>, 21> t;
    // The slab's stirrup anchorage, the knee-beam stair's rib span and edge beam and the frame's
    // divisions are lines that their module never takes and whose page shows no box for them:
    // any value there goes as the file holds it.
    t[1] = righe({{L::FiMinPrinc, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto, L::AncorL,
                   L::TipoEstremi, L::LuceRipart, L::Cordolo, L::Lateriz, L::NumSezCampata},
                  kFiniture,
                  {L::TipoCaricoFiniture, L::IncTramezzi},
                  kTesti});
    t[2] = righe({{L::FiMinPrinc, L::FiMinPar, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto, L::AncorL,
                   L::TipoEstremi, L::AncStaf, L::TaglioParete, L::TaglioSagomati, L::NumSezCampata},
                  kMuratura,
                  kTesti});
    t[3] = righe({{L::FiMinPrinc, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto, L::AncorL,
                   L::AncorUncino, L::AncStaf, L::Cordolo, L::Lateriz},
                  kFiniture,
                  {L::TipoCaricoFiniture},
                  kTesti});
    t[4] = righe({{L::FiMinPrinc, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf},
                  kFiniture,
                  {L::TipoCaricoFiniture},
                  kTesti,
                  {L::AncorDiritto, L::AncorL, L::AncorUncino, L::Cordolo, L::Lateriz, L::AncStaf}});
    t[5] = righe({{L::FiMinPrinc, L::FiMinPar, L::FiMinStaf, L::PassoMinStaf},
                  kFiniture,
                  {L::TipoCaricoFiniture, L::IncTramezzi, L::PercentFe},
                  kTesti,
                  {L::AncorDiritto, L::AncorL, L::AncorUncino, L::Lateriz, L::AncStaf}});
    t[6] = righe({{L::FiMinPrinc, L::FiMinPar, L::FiMinStaf, L::PassoMinStaf, L::NumSezCampata, L::AncorDiritto,
                   L::AncorL, L::TipoEstremi, L::AncStaf, L::TaglioParete, L::TaglioSagomati},
                  kTesti});
    // The beam on elastic soil takes two divisions a span at least.
    for (LimiteOpzione& l : t[6])
        if (l.voce == L::NumSezCampata) l.minimo = 2;
    t[7] = righe({{L::FiMinPrinc, L::FiMinRipart, L::FiMinStaf, L::AncorDiritto, L::AncorL, L::AncorUncino,
                   L::TipoEstremi, L::AncStaf},
                  kTesti});
    t[8] = t[7];
    t[9] = righe({{L::FiMinPrinc, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto, L::AncorL,
                   L::TipoEstremi, L::LuceRipart, L::Cordolo, L::Lateriz, L::NumSezCampata},
                  kFiniture,
                  {L::TipoCaricoFiniture},
                  kTesti});
    t[10] = righe({{L::FiMinPrinc, L::FiMinPar, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto,
                    L::AncorL, L::AncorUncino, L::TipoEstremi, L::AncStaf, L::TaglioParete, L::TaglioSagomati,
                    L::Lateriz, L::NumSezCampata},
                   kFiniture,
                   {L::TipoCaricoFiniture, L::IncTompagno},
                   kTesti});
    t[11] = righe({{L::FiMinPrinc, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto, L::AncorL, L::AncorUncino,
                    L::AncStaf},
                   kTesti});
    // The columns' straight anchorage is the lap of each storey's bars into the next one: of 0 it
    // laps nothing. Its upper bound is also the stack's (below the storeys it laps across), which
    // the columns check against their storeys.
    for (LimiteOpzione& l : t[11])
        if (l.voce == L::AncorDiritto) l.minimo = 1;
    // The wall draws its bar ends in its own shape whatever its block's line holds: that line is
    // not bounded.
    t[12] = righe({{L::FiMinPrinc, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf, L::AncorL, L::NumSezCampata},
                   kTesti,
                   {L::FiLegatura}});
    t[15] = righe({{L::FiMinPrinc, L::FiMinPar, L::FiMinStaf, L::PassoMinStaf, L::NumSezCampata}, kFiniture});
    t[16] = righe({kMuratura,
                   {L::FiMinPrinc, L::FiMinPar, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto, L::AncorL,
                    L::AncorUncino},
                   kTesti});
    t[18] = righe({{L::FiMinPrinc, L::FiMinPar, L::FiMinRipart, L::FiMinStaf, L::PassoMinStaf, L::AncorDiritto,
                    L::AncorL, L::AncorUncino},
                   kTesti});
    return t;
}

bool uno_di(int m, std::initializer_list<int> moduli) { return std::find(moduli.begin(), moduli.end(), m) != moduli.end(); }

// The captions of the options dialog, as its pages word them.
std::string didascalia(int m, L v) {
    switch (v) {
        case L::FiMinPrinc:
            if (m == 15) return "Diametro minimo armatura principale";
            return uno_di(m, {2, 6, 7, 10, 12}) ? "\u00D8 min. armatura principale" : "\u00D8 minimo armatura principale";
        case L::FiMinPar:
            if (m == 15) return "Diametro minimo ferri di parete";
            return uno_di(m, {2, 6, 10}) ? "\u00D8 min. armatura di parete" : "\u00D8 minimo armatura di parete";
        case L::FiMinRipart:
            if (m == 7) return "\u00D8 min. armatura ripartiz";
            if (m == 10) return "\u00D8 min. armat. ripartizione";
            if (m == 12) return "\u00D8 min. ripartitori";
            return "\u00D8 minimo armatura ripartizione";
        case L::FiMinStaf:
            if (m == 15) return "Diametro minimo armatura a staffe";
            return uno_di(m, {2, 6, 7, 10, 12}) ? "\u00D8 min. armatura a staffe" : "\u00D8 minimo armatura a staffe";
        case L::PassoMinStaf: return "Passo minimo delle staffe";
        case L::FiLegatura: return "\u00D8 Legature";
        case L::NumSezCampata:
            if (m == 15) return "Numero di divisioni da elaborare per ciascuna campata";
            if (m == 16) return "Numero di divisioni da elaborare per la campata";
            if (m == 12) return "Numero di sezioni di calcolo per la mensola verticale";
            return "Numero di divisioni da elaborare per ciascuna campata";
        case L::AncorDiritto: return uno_di(m, {2, 10}) ? "Ancoraggio longitudinale" : "Ancoraggio diritto";
        case L::AncorL:
            if (m == 12) return "Piega minima di estremit\u00E0";
            return uno_di(m, {3, 11, 16, 18}) ? "Piega a squadro" : "Piega estremit\u00E0";
        case L::AncorUncino: return "Piega ad uncino";
        case L::AncStaf: return "Ancoraggio staffa";
        case L::TipoEstremi: return "Forma estremi ferri";
        case L::TaglioParete: return "Taglio affidato ai ferri di parete";
        case L::TaglioSagomati: return "Taglio affidato ai sagomati";
        case L::PercentFe: return "Percentuale di acciaio";
        case L::Cordolo:
            if (m == 1) return "Dimensione del cordolo estremit\u00E0 sbalzi";
            if (m == 4) return "Dimensione del cordolo all'estremit\u00E0 dello sbalzo";
            return "Dimensione del cordolo alle estremit\u00E0 degli sbalzi";
        case L::Lateriz:
            return m == 5 ? "Dimensione profondit\u00E0 dei blocchi di alleggerimento"
                          : "Dimensione profondit\u00E0 delle pignatte";
        case L::LuceRipart:
            return m == 9 ? "Luce limite per l'inserimento del travetto di ripartizione"
                          : "Luce limite inserimento travetto di ripartizione";
        case L::AltTitolo: return "Altezza del font per i titoli";
        case L::AltTesto: return "Altezza del font per le indicazioni";
        case L::AltQuote:
            return uno_di(m, {1, 10}) ? "Altezza del font per quotatura ferri" : "Altezza del font per la quotatura dei ferri";
        case L::SpessIntonaco: return "Spessore intonaco";
        case L::PSIntonaco: return "Peso specifico intonaco";
        case L::SpessMassetto: return "Spessore massetto";
        case L::PSMassetto: return "Peso specifico massetto";
        case L::SpessPavimento: return m == 10 ? "Spessore rivestimento" : "Spessore pavimento";
        case L::PSPavimento: return m == 10 ? "Peso specifico rivestimento" : "Peso specifico pavimento";
        case L::IncTramezzi: return "Incidenza Tramezzi (G2)";
        case L::AltMuratura: return "Altezza muratura";
        case L::SpessMuratura: return "Spessore muratura";
        case L::PSMuratura: return "Peso specifico muratura";
        case L::IncMuratura: return "Peso distribuito muratura";
        case L::IncTompagno: return "Peso specifico tompagno";
        case L::TipoCaricoFiniture: return "Tipologia del carico";
        default: break;  // a switch: it has no bounds and no message names it
    }
    return "";
}

}  // namespace

LimiteOpzione LimiteDi(OpzioneModulo voce) {
    for (const LimiteOpzione& l : kLimiti)
        if (l.voce == voce) return l;
    return {voce, 0, 0};
}

const std::vector<LimiteOpzione>& LimitiModulo(int modulo) {
    static const std::array<std::vector<LimiteOpzione>, 21> t = tabella();
    static const std::vector<LimiteOpzione> nessuno;
    return modulo >= 1 && modulo <= 20 ? t[static_cast<std::size_t>(modulo)] : nessuno;
}

std::optional<LimiteOpzione> LimiteOpzioneModulo(int modulo, OpzioneModulo voce) {
    for (const LimiteOpzione& l : LimitiModulo(modulo))
        if (l.voce == voce) return l;
    return std::nullopt;
}

std::string NomeOpzione(int modulo, OpzioneModulo voce) { return didascalia(modulo, voce); }

double ValoreOpzione(const StatoOpzioniModulo& o, int tipo_carico_finiture, OpzioneModulo voce, bool memorizzato) {
    const bool m = memorizzato;
    switch (voce) {
        case L::FiMinPrinc: return m ? o.OpzFiMinPrinc : o.FiMinPrinc;
        case L::FiMinPar: return m ? o.OpzFiMinPar : o.FiMinPar;
        case L::FiMinRipart: return m ? o.OpzFiMinRipart : o.FiMinRipart;
        case L::FiMinStaf: return m ? o.OpzFiMinStaf : o.FiMinStaf;
        case L::FiLegatura: return m ? o.OpzFiLegatura : o.FiLegatura;
        case L::PassoMinStaf: return m ? o.OpzPassoMinStaf : o.PassoMinStaf;
        case L::NumSezCampata: return m ? o.OpzNumSez : o.NumSezCampata;
        case L::AncorDiritto: return m ? o.OpzAncorDiritto : o.AncorDiritto;
        case L::AncorL: return m ? o.OpzAncorL : o.AncorL;
        case L::AncorUncino: return m ? o.OpzAncorUncino : o.AncorUncino;
        case L::AncStaf: return m ? o.OpzAncStaf : o.AncStaf;
        case L::TipoEstremi: return m ? o.OpzTipoEstremi : o.TipoEstremi;
        case L::TaglioParete: return m ? o.OpzTaglioParete : o.TaglioParete;
        case L::TaglioSagomati: return m ? o.OpzTaglioSagomati : o.TaglioSagomati;
        case L::PercentFe: return m ? o.OpzPercentFe : o.PercentFe;
        case L::Cordolo: return m ? o.OpzCordolo : o.Cordolo;
        case L::Lateriz: return m ? o.OpzLateriz : o.Lateriz;
        case L::LuceRipart: return m ? o.OpzLuceRipart : o.LuceRipart;
        case L::AltTitolo: return m ? o.OpzAltTitolo : o.AltTitolo;
        case L::AltTesto: return m ? o.OpzAltTesto : o.AltTesto;
        case L::AltQuote: return m ? o.OpzAltQuote : o.AltQuote;
        case L::SpessIntonaco: return m ? o.OpzSpessIntonaco : o.SpessIntonaco;
        case L::PSIntonaco: return m ? o.OpzPSIntonaco : o.PSIntonaco;
        case L::SpessMassetto: return m ? o.OpzSpessMassetto : o.SpessMassetto;
        case L::PSMassetto: return m ? o.OpzPSMassetto : o.PSMassetto;
        case L::SpessPavimento: return m ? o.OpzSpessPavimento : o.SpessPavimento;
        case L::PSPavimento: return m ? o.OpzPSPavimento : o.PSPavimento;
        case L::IncTramezzi: return m ? o.OpzIncTramezzi : o.IncTramezzi;
        case L::AltMuratura: return m ? o.OpzAltMuratura : o.AltMuratura;
        case L::SpessMuratura: return m ? o.OpzSpessMuratura : o.SpessMuratura;
        case L::PSMuratura: return m ? o.OpzPSMuratura : o.PSMuratura;
        case L::IncMuratura: return m ? o.OpzIncMuratura : o.IncMuratura;
        case L::IncTompagno: return m ? o.OpzIncTompagno : o.IncTompagno;
        case L::TipoCaricoFiniture: return tipo_carico_finiture;
        // The switches (unbounded: any number but 0 sets them).
        case L::Intonaco: return m ? o.OpzIntonaco : o.Intonaco;
        case L::Massetto: return m ? o.OpzMassetto : o.Massetto;
        case L::Pavimento: return m ? o.OpzPavimento : o.Pavimento;
        case L::Tramezzi: return m ? o.OpzTramezzi : o.Tramezzi;
        case L::Muratura: return m ? o.OpzMuratura : o.Muratura;
        case L::MuraturaGeom: return m ? o.OpzMuraturaGeom : o.MuraturaGeom;
        case L::MuraturaPeso: return m ? o.OpzMuraturaPeso : o.MuraturaPeso;
        case L::Tompagno: return m ? o.OpzTompagno : o.Tompagno;
        case L::VincoliMf: return m ? o.OpzVincoliMf : o.VincoliMf;
        case L::VincoliMt: return m ? o.OpzVincoliMt : o.VincoliMt;
        case L::StafZonaTrave: return m ? o.OpzStafZonaTrave : o.StafZonaTrave;
    }
    return 0;
}

std::string MessaggioOpzioneNonAmmessa(const std::string& nome, double valore, const LimiteOpzione& l,
                                       const std::string& motivo) {
    const bool sotto = valore < l.minimo;
    return nome + "=" + rt::number_text(valore) + ": Valore non ammesso.\r\n" +
           (sotto ? "Valore minimo: " + rt::number_text(l.minimo)
                  : "Valore massimo: " + rt::number_text(l.massimo) + (motivo.empty() ? "" : "\r\n" + motivo));
}

LimiteDaiDati LimiteRistretto(const LimiteOpzione& l, const std::optional<LimiteDaiDati>& dati) {
    if (!dati) return {l, ""};
    LimiteDaiDati r{l, ""};
    r.limite.minimo = std::max(l.minimo, dati->limite.minimo);
    if (dati->limite.massimo < l.massimo) {
        r.limite.massimo = dati->limite.massimo;
        r.motivo = dati->motivo;
    }
    return r;
}

std::string OpzioneNonAmmessa(int modulo, const StatoOpzioniModulo& o, int tipo_carico_finiture,
                              const LimitiDaiDati& dai_dati) {
    // Options never read from a block are the 0 of options never set (which a project's reading
    // replaces by the settings' block): only what a block or the dialog gave is held to the bounds.
    if (!o.OpzioniLette) return "";
    for (const LimiteOpzione& t : LimitiModulo(modulo)) {
        const LimiteDaiDati l = LimiteRistretto(t, dai_dati ? dai_dati(t.voce) : std::nullopt);
        const double v = ValoreOpzione(o, tipo_carico_finiture, t.voce, false);
        if (!EntroLimiti(v, l.limite))
            return MessaggioOpzioneNonAmmessa(NomeOpzione(modulo, t.voce), v, l.limite, l.motivo);
    }
    return "";
}

}  // namespace dunor
