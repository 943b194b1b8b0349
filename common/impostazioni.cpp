#include "common/impostazioni.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "common/blocchi.h"
#include "common/file_progetto.h"
#include "common/finestra_calcolo.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/tabella_moduli.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

// The values of the general lines and the limit-state block, read whole before any is taken.
struct RigheGenerali {
    std::string Intestazione, Committente;
    int StampaIntest = 0, StampaCoordVer = 0, InserisciDominio = 0, ModificaValori = 0;
    std::string SistemaUniMis, PercorsoLavori;
};

struct ParametriSL {
    int OpzAmbiente = 0, OpzLegameCls = 0, OpzLegameAcciaio = 0, OpzZonaSismica = 0;
    double GammaC = 0, GammaS = 0, KSigCRara = 0, KSigCQP = 0, KSigS2 = 0;
    double EpsC2 = 0, EpsCu = 0, EpsYd = 0, EpsUd = 0, KAcciaio = 0, WLim1 = 0, WLim2 = 0;
};

int intero(rt::TextFileReader& f) { return rt::cint(f.read_number()); }

RigheGenerali leggi_generali(rt::TextFileReader& f) {
    RigheGenerali g;
    f.read_line();  // the version that wrote the file
    g.Intestazione = f.read_line();
    g.Committente = f.read_line();
    g.StampaIntest = intero(f);
    g.StampaCoordVer = intero(f);
    g.InserisciDominio = intero(f);
    g.ModificaValori = intero(f);
    g.SistemaUniMis = rt::trim(f.read_line());
    g.PercorsoLavori = f.read_line();
    return g;
}

ParametriSL leggi_sl(rt::TextFileReader& f) {
    ParametriSL p;
    p.OpzAmbiente = intero(f);
    p.OpzLegameCls = intero(f);
    p.OpzLegameAcciaio = intero(f);
    p.OpzZonaSismica = intero(f);
    for (double* v : {&p.GammaC, &p.GammaS, &p.KSigCRara, &p.KSigCQP, &p.KSigS2, &p.EpsC2, &p.EpsCu, &p.EpsYd,
                      &p.EpsUd, &p.KAcciaio, &p.WLim1, &p.WLim2})
        *v = f.read_decimal();
    return p;
}

void applica_generali(const RigheGenerali& g, bool con_percorso_lavori) {
    Relazione.Intestazione = g.Intestazione;
    Relazione.Committente = g.Committente;
    Relazione.StampaIntest = g.StampaIntest;
    Relazione.StampaCoordVer = g.StampaCoordVer;
    Relazione.InserisciDominio = g.InserisciDominio;
    Relazione.ModificaValori = g.ModificaValori;
    Unita.SistemaUniMis = g.SistemaUniMis;
    if (con_percorso_lavori) Percorsi.PercorsoLavori = g.PercorsoLavori;
}

// A coefficient read from the file is the user's own (CalcolaMateriali keeps it); 0 asks for the
// default of the current class, grade and law.
void applica_sl(const ParametriSL& p) {
    StatoMateriali& m = Materiali;
    m.OpzAmbiente = p.OpzAmbiente;
    m.OpzLegameCls = p.OpzLegameCls;
    m.OpzLegameAcciaio = p.OpzLegameAcciaio;
    m.OpzZonaSismica = p.OpzZonaSismica;
    m.GammaC = p.GammaC;
    m.GammaS = p.GammaS;
    m.KSigCRara = p.KSigCRara;
    m.KSigCQP = p.KSigCQP;
    m.KSigS2 = p.KSigS2;
    m.EpsC2 = p.EpsC2;
    m.EpsCu = p.EpsCu;
    m.EpsYd = p.EpsYd;
    m.EpsUd = std::fabs(p.EpsUd);
    m.KAcciaio = p.KAcciaio;
    m.WLim1 = p.WLim1;
    m.WLim2 = p.WLim2;
    CoefficientiImpostati& imp = m.Impostati;
    imp.GammaC = m.GammaC != 0;
    imp.GammaS = m.GammaS != 0;
    imp.KSigCRara = m.KSigCRara != 0;
    imp.KSigCQP = m.KSigCQP != 0;
    imp.KSigS2 = m.KSigS2 != 0;
    imp.EpsC2 = m.EpsC2 != 0;
    imp.EpsCu = m.EpsCu != 0;
    imp.EpsUd = m.EpsUd != 0;
    imp.KAcciaio = m.KAcciaio != 0;
}

std::vector<std::string> righe_del_file(const std::filesystem::path& file, bool& valido) {
    std::vector<std::string> righe;
    valido = false;
    try {
        righe = RigheDelFile(file);
        rt::TextFileReader g(file);
        leggi_generali(g);
        leggi_sl(g);
        valido = true;
    } catch (const rt::Error&) {
    }
    return righe;
}

void scrivi_generali(rt::TextFileWriter& w) {
    w.write_line("DUNOR " + Percorsi.VersioneProgramma);
    w.write_line(Relazione.Intestazione);
    w.write_line(Relazione.Committente);
    w.write_number(Relazione.StampaIntest);
    w.write_number(Relazione.StampaCoordVer);
    w.write_number(Relazione.InserisciDominio);
    w.write_number(Relazione.ModificaValori);
    w.write_line(Unita.SistemaUniMis);
    w.write_line(Percorsi.PercorsoLavori);
    SalvaParametriSL(w);
}

void crea_cartella(const std::string& cartella) {
    std::error_code ec;
    std::filesystem::create_directories(rt::map_path(cartella), ec);
}

}  // namespace

std::filesystem::path FileConfig() { return rt::map_path(Percorsi.PercorsoConfig + "Dunor.cfg"); }
std::filesystem::path FileConfigFornito() { return rt::map_path(Percorsi.PercorsoProgramma + "Dunor.cfg"); }

std::string MessaggioConfigNonValido() {
    return "Il file di configurazione " + rt::shown_path(Percorsi.PercorsoConfig + "Dunor.cfg") +
           " non è valido o è incompleto: vengono usate le impostazioni predefinite.";
}

bool LeggiGenerali(const std::filesystem::path& file) {
    try {
        rt::TextFileReader f(file);
        const RigheGenerali g = leggi_generali(f);
        applica_generali(g, true);
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

void LeggiParametriSL(rt::TextFileReader& f) { applica_sl(leggi_sl(f)); }

// A coefficient that still holds its default is written as 0, so that the next start computes it
// again for the class, grade and law of the project then open instead of keeping this one's.
void SalvaParametriSL(rt::TextFileWriter& w) {
    const StatoMateriali& m = Materiali;
    const CoefficientiImpostati& imp = m.Impostati;
    const auto proprio = [](bool impostato, double v) { return impostato ? v : 0.0; };
    w.write_number(m.OpzAmbiente);
    w.write_number(m.OpzLegameCls);
    w.write_number(m.OpzLegameAcciaio);
    w.write_number(m.OpzZonaSismica);
    for (double v : {proprio(imp.GammaC, m.GammaC), proprio(imp.GammaS, m.GammaS),
                     proprio(imp.KSigCRara, m.KSigCRara), proprio(imp.KSigCQP, m.KSigCQP),
                     proprio(imp.KSigS2, m.KSigS2), proprio(imp.EpsC2, m.EpsC2), proprio(imp.EpsCu, m.EpsCu),
                     m.EpsYd, proprio(imp.EpsUd, std::fabs(m.EpsUd)), proprio(imp.KAcciaio, m.KAcciaio),
                     m.WLim1, m.WLim2})
        w.write_line(rt::number_text(v));
}

namespace {

// The module's block of the settings file into the open window (its stored options), found with
// its end before the window reads, so that a short block cannot read into the next one. A user's
// file written before the module had options gives the shipped ones; the next save of the options
// appends the block.
void leggi_blocco_modulo(const std::filesystem::path& file, std::string_view Modul, FinestraCalcolo& w) {
    const std::string intestazione = "***" + std::string(Modul);
    const std::optional<Blocco> b = TrovaBlocco(RigheDelFile(file), intestazione, kRigheGenerali, IntestazioneBloccoCfg);
    if (b) {
        rt::TextFileReader f(file);
        while (f.lines_read() <= b->intestazione) f.read_line();
        const StatoOpzioniModulo copia = OpzioniModulo;
        try {
            w.LeggiConfigModulo(f);
            ControllaFineBlocco(f, *b, intestazione);
        } catch (...) {
            OpzioniModulo = copia;
            throw;
        }
    } else if (const std::filesystem::path fornito = FileConfigFornito(); fornito != file) {
        const StatoOpzioniModulo copia = OpzioniModulo;
        try {
            const std::vector<std::string> righe_fornite = RigheDelFile(fornito);
            if (const std::optional<Blocco> bf =
                    TrovaBlocco(righe_fornite, intestazione, kRigheGenerali, IntestazioneBloccoCfg)) {
                rt::TextFileReader ff(fornito);
                while (ff.lines_read() <= bf->intestazione) ff.read_line();
                w.LeggiConfigModulo(ff);
                ControllaFineBlocco(ff, *bf, intestazione);
            }
        } catch (const rt::Error&) {
            OpzioniModulo = copia;
        }
    }
}

}  // namespace

void LeggiConfigDa(const std::filesystem::path& file, std::string_view Modul, bool con_percorso_lavori) {
    rt::TextFileReader f(file);
    const RigheGenerali g = leggi_generali(f);
    const ParametriSL p = leggi_sl(f);
    if (Modul != "Gen" && Modulo.FormModulo) leggi_blocco_modulo(file, Modul, *Modulo.FormModulo);
    applica_generali(g, con_percorso_lavori);
    applica_sl(p);
}

bool LeggiConfig(std::string_view Modul) {
    try {
        LeggiConfigDa(FileConfig(), Modul, false);
        return true;
    } catch (const rt::Error&) {
        platform::MsgBox(MessaggioConfigNonValido(), platform::vbExclamation, "Dunor");
        return false;
    }
}

void ImpostazioniDelCalcolo() {
    if (std::filesystem::exists(FileConfig())) LeggiConfig("Gen");
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
}

void OpzioniDelProgramma(FinestraCalcolo& w) {
    try {
        // The general lines must be readable for the file to count; only the block is taken (the
        // settings in memory may hold changes the user has not confirmed yet).
        rt::TextFileReader f(FileConfig());
        leggi_generali(f);
        leggi_sl(f);
        leggi_blocco_modulo(FileConfig(), std::to_string(w.modulo()), w);
    } catch (const rt::Error&) {
        // no settings of the user's that can be read: the options stay as the defaults gave them
    }
}

bool SalvaConfig(std::string_view Modul) {
    crea_cartella(Percorsi.PercorsoLavori + "\\Doc");
    crea_cartella(Percorsi.PercorsoLavori + "\\Img");
    const std::filesystem::path file = FileConfig();
    bool valido = false;
    const std::vector<std::string> righe = righe_del_file(file, valido);
    try {
        rt::TextFileWriter w(file);
        // The old general lines are kept as they stand when a module block is written; a file
        // that has none usable gets them from the settings.
        std::size_t i = 0;
        if (Modul == "Gen" || !valido) {
            scrivi_generali(w);
            i = std::min<std::size_t>(kRigheGenerali, righe.size());
        } else {
            w.write_line("DUNOR " + Percorsi.VersioneProgramma);
            for (i = 1; i < kRigheGenerali; ++i) w.write_line(righe[i]);
        }
        if (Modul == "Gen") {
            // The module blocks after the general lines, unchanged.
            while (i < righe.size() && !IntestazioneBloccoCfg(righe[i])) ++i;
            for (; i < righe.size(); ++i) w.write_line(righe[i]);
        } else {
            CopiaSostituendoBlocco(w, righe, i, "***" + std::string(Modul), IntestazioneBloccoCfg, [&] {
                if (Modulo.FormModulo) Modulo.FormModulo->SalvaConfigModulo(w);
            });
        }
        w.close();
        return true;
    } catch (const rt::Error& e) {
        platform::MsgBox(MessaggioScritturaFallita(rt::shown_path(Percorsi.PercorsoConfig + "Dunor.cfg"), e.number(), e.description()),
                         platform::vbExclamation, "Dunor");
        return false;
    }
}

}  // namespace dunor
