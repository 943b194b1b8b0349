// The catalogue frame: the families and their settings, the tables read at start-up, the
// handler every leaf runs, the key and its replay when a section file is opened.
#include "catalog/catalogo_profili.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/comandi.h"
#include "common/log.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/finestra_calcolo.h"
#include "modules/sections/servizi_sezioni.h"
#include "platform/ui/services.h"

namespace dunor {

void RiempiLaminato(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r);
void RiempiSaldato(ProfiloAcciaio& p, const RigaProfilo& r);

CatalogoCaricato CatalogoProfili;

namespace {

constexpr std::string_view kP = "Profilato ";
constexpr std::string_view kPH = "Profilato H";
constexpr std::string_view kUni5397 = " - UNI 5397";
constexpr std::string_view kNonItalia = " - Non prodotto in Italia";
using F = FormaProfilo;

const std::vector<FamigliaProfili> kFamiglie{
    {"MNU_Profili_IPE", "IPE", "IPE", kP, " - UNI 5398", "ipe.csv", F::Laminato, true, 18},
    {"MNU_Profili_IPN", "IPN", "IPN", kP, " - UNI 5679", "ipn.csv", F::IPN, true, 24},
    {"MNU_Profili_IPEA", "IPEA", "IPEA", kP, "", "ipea.csv", F::Laminato, false, 18},
    {"MNU_Profili_IPEO", "IPEO", "IPEO", kP, "", "ipeo.csv", F::Laminato, false, 13},
    {"MNU_Profili_IPEX", "IPEX", "IPEX", kP, "", "ipex.csv", F::Laminato, false, 4},
    {"MNU_Profili_HEA", "HEA", "HEA", kP, kUni5397, "hea.csv", F::Laminato, true, 19},
    {"MNU_Profili_HEAnon", "HEAnon", "HEA", kP, kNonItalia, "heanon.csv", F::Laminato, true, 5},
    {"MNU_Profili_HEB", "HEB", "HEB", kP, kUni5397, "heb.csv", F::Laminato, true, 19},
    {"MNU_Profili_HEBnon", "HEBnon", "HEB", kP, kNonItalia, "hebnon.csv", F::Laminato, true, 5},
    {"MNU_Profili_HEM", "HEM", "HEM", kP, kUni5397, "hem.csv", F::Laminato, true, 19},
    {"MNU_Profili_HEMnon", "HEMnon", "HEM", kP, kNonItalia, "hemnon.csv", F::Laminato, true, 5},
    {"MNU_Profili_HD", "HD", "HD", kP, "", "hd.csv", F::Laminato, true, 37},
    {"MNU_Profili_HEAA", "HEAA", "HEAA", kP, "", "heaa.csv", F::Laminato, true, 24},
    {"MNU_Profili_HEX", "HEX", "HEX", kP, "", "hex.csv", F::Laminato, true, 12},
    {"MNU_Profili_HL", "HL", "HL", kP, "", "hl.csv", F::Laminato, true, 11},
    {"MNU_Profili_HP", "HP", "HP", kP, "", "hp.csv", F::Laminato, true, 29},
    {"MNU_Profili_UB", "UB", "HUB", kPH, "", "ub.csv", F::Laminato, false, 59},
    {"MNU_Profili_UC", "UC", "HUC", kPH, "", "uc.csv", F::Laminato, false, 31},
    {"MNU_Profili_W", "W", "HW", kPH, "", "w.csv", F::Laminato, false, 75},
    {"MNU_Profili_DoppioT_Sald_Simm_ISE", "ISE", "ISE", kP, "", "ise.csv", F::Saldato, false, 8},
    {"MNU_Profili_DoppioT_Sald_Simm_HSA", "HSA", "HSA", kP, "", "hsa.csv", F::Saldato, false, 79},
    {"MNU_Profili_DoppioT_Sald_Simm_HSE", "HSE", "HSE", kP, "", "hse.csv", F::Saldato, false, 15},
    {"MNU_Profili_DoppioT_Sald_Simm_HSH", "HSH", "HSH", kP, "", "hsh.csv", F::Saldato, false, 60},
    {"MNU_Profili_DoppioT_Sald_Simm_HSL", "HSL", "HSL", kP, "", "hsl.csv", F::Saldato, false, 16},
    {"MNU_Profili_DoppioT_Sald_Simm_HSU", "HSU", "HSU", kP, "", "hsu.csv", F::Saldato, false, 71},
};

// Splits one CSV line; a field in double quotes may hold commas ("HD 320×74,2").
bool campi_csv(const std::string& riga, std::vector<std::string>& campi) {
    campi.clear();
    std::string c;
    bool tra_virgolette = false;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char ch = riga[i];
        if (tra_virgolette) {
            if (ch == '"' && i + 1 < riga.size() && riga[i + 1] == '"') {
                c += '"';
                ++i;
            } else if (ch == '"') {
                tra_virgolette = false;
            } else {
                c += ch;
            }
        } else if (ch == '"') {
            tra_virgolette = true;
        } else if (ch == ',') {
            campi.push_back(std::move(c));
            c.clear();
        } else {
            c += ch;
        }
    }
    campi.push_back(std::move(c));
    return !tra_virgolette;
}

bool numero(const std::string& s, double& v) {
    const char* fine = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), fine, v);
    return ec == std::errc() && p == fine && std::isfinite(v);
}

}  // namespace

const std::vector<FamigliaProfili>& FamiglieProfili() { return kFamiglie; }

const FamigliaProfili* FamigliaDaParola(std::string_view parola) {
    for (const FamigliaProfili& f : kFamiglie)
        if (f.ParolaChiave == parola) return &f;
    return nullptr;
}

TabellaProfili LeggiTabellaProfili(const std::string& percorso, int voci) {
    TabellaProfili t;
    auto fallisce = [&](std::string perche) {
        t.Righe.clear();
        t.Errore = std::move(perche);
        return t;
    };
    std::ifstream in(std::filesystem::path(percorso), std::ios::binary);
    if (!in) return fallisce("file mancante");
    std::string riga;
    std::vector<std::string> campi;
    int numero_riga = 0;
    while (std::getline(in, riga)) {
        ++numero_riga;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (numero_riga == 1) continue;  // the column names
        if (riga.empty()) continue;
        const std::string dove = "riga " + std::to_string(numero_riga) + ": ";
        if (!campi_csv(riga, campi) || campi.size() != 7) return fallisce(dove + "attesi 7 campi");
        double v[6];
        if (!numero(campi[0], v[0]) || v[0] != static_cast<double>(t.Righe.size() + 1))
            return fallisce(dove + "voce fuori ordine");
        if (campi[1].empty()) return fallisce(dove + "didascalia vuota");
        for (int k = 1; k <= 5; ++k)
            if (!numero(campi[k + 1], v[k]) || v[k] <= 0) return fallisce(dove + "valore non valido");
        t.Righe.push_back({campi[1], static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]),
                           static_cast<float>(v[4]), static_cast<float>(v[5])});
    }
    if (static_cast<int>(t.Righe.size()) != voci)
        return fallisce(std::to_string(t.Righe.size()) + " voci invece di " + std::to_string(voci));
    return t;
}

const TabellaProfili* CatalogoCaricato::tabella(const FamigliaProfili& f) const {
    const std::size_t i = static_cast<std::size_t>(&f - kFamiglie.data());
    if (i >= Tabelle.size() || !Tabelle[i].valida()) return nullptr;
    return &Tabelle[i];
}

void CaricaCatalogoProfili(const std::string& cartella) {
    CatalogoProfili.Tabelle.clear();
    for (const FamigliaProfili& f : kFamiglie) {
        const std::string percorso = (std::filesystem::path(cartella) / std::string(f.File)).string();
        TabellaProfili t = LeggiTabellaProfili(percorso, f.Voci);
        if (!t.valida()) ScriviLog(4, "Tabella dei profili non valida: " + percorso + " (" + t.Errore + ")");
        CatalogoProfili.Tabelle.push_back(std::move(t));
    }
}

std::string ChiaveVoce(const FamigliaProfili& f, int indice) {
    std::string n = std::to_string(indice);
    if (n.size() < 2) n.insert(0, 2 - n.size(), '0');
    return n + "-MNU_Profili_" + std::string(f.ParolaChiave);
}

ProfiloAcciaio ProfiloDaRiga(const FamigliaProfili& f, const RigaProfilo& riga) {
    // A cleared record: no member of the profile chosen before (toe radius, flange slope,
    // torsion and warping constants) may survive into this one.
    ProfiloAcciaio p{};
    p.CodiceFamiglia = 10;  // chords per quarter-circle fillet of the outline
    ImpostaNomeProfilo(p, f.Nome);
    if (f.Forma == FormaProfilo::Saldato)
        RiempiSaldato(p, riga);
    else
        RiempiLaminato(p, f, riga);
    return p;
}

bool ScegliProfilo(const FamigliaProfili& f, const TabellaProfili& t, int indice) {
    if (indice < 1 || indice > static_cast<int>(t.Righe.size())) return false;
    const RigaProfilo& riga = t.Righe[static_cast<std::size_t>(indice - 1)];
    auto& sv = SezioneVerifica;
    sv.Profilato = ProfiloDaRiga(f, riga);
    sv.TipoSezione = std::string(f.Prefisso) + riga.Didascalia + std::string(f.Suffisso);
    sv.ChiaveProfilo = ChiaveVoce(f, indice);
    return true;
}

void EseguiProfilo(const FamigliaProfili& f, int indice) {
    const TabellaProfili* t = CatalogoProfili.tabella(f);
    if (!t || !ScegliProfilo(f, *t, indice)) return;
    ScriviBarraStato(SezioneVerifica.TipoSezione);
    if (auto* s = dynamic_cast<ConServiziSezioni*>(Modulo.FormModulo)) s->GeneraProfilato();
}

std::string MessaggioProfiloNonPresente(const std::string& chiave) {
    return "Profilo non presente nel catalogo: " + chiave;
}

EsitoChiave EseguiVoceProfilo(const std::string& chiave) {
    constexpr std::string_view kMezzo = "-MNU_Profili_";
    const std::size_t trattino = chiave.find('-');
    const FamigliaProfili* f = nullptr;
    int indice = 0;
    if (trattino != std::string::npos && chiave.compare(trattino, kMezzo.size(), kMezzo) == 0) {
        f = FamigliaDaParola(std::string_view(chiave).substr(trattino + kMezzo.size()));
        const char* fine = chiave.data() + trattino;
        auto [p, ec] = std::from_chars(chiave.data(), fine, indice);
        if (ec != std::errc() || p != fine) indice = 0;
    }
    if (f && !f->Rilettura) return EsitoChiave::NonRiletto;
    const TabellaProfili* t = f ? CatalogoProfili.tabella(*f) : nullptr;
    if (!t || indice < 1 || indice > static_cast<int>(t->Righe.size())) {
        platform::MsgBox(MessaggioProfiloNonPresente(chiave), platform::vbExclamation, "Dunor");
        return EsitoChiave::NonPresente;
    }
    EseguiProfilo(*f, indice);
    return EsitoChiave::Ricostruito;
}

}  // namespace dunor
