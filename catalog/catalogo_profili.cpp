// The catalogue frame: the families and their settings, the tables read at start-up, the
// handler every leaf runs, the key and its replay when a section file is opened.
#include "catalog/catalogo_profili.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/comandi.h"
#include "common/log.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/finestra_calcolo.h"
#include "common/servizi_sezioni.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "catalog/lamiere_grecate.h"

namespace dunor {

void RiempiLaminato(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r);
void RiempiSaldato(ProfiloAcciaio& p, const RigaProfilo& r);
void RiempiHSD(ProfiloAcciaio& p, const RigaProfilo& r);
void RiempiCanale(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r);
void RiempiAngolareOT(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r);
void RiempiRotaiaOTubo(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r);
void RiempiLamiera(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r);

CatalogoCaricato CatalogoProfili;

namespace {

constexpr std::string_view kP = "Profilato ";
constexpr std::string_view kPH = "Profilato H";
constexpr std::string_view kUni5397 = " - UNI 5397";
constexpr std::string_view kNonItalia = " - Non prodotto in Italia";
constexpr std::string_view kNonUnificato = " - Non Unificato";
constexpr std::string_view kCanale = "h,b,t,tw,r2,e";
constexpr std::string_view kLUguali = "r1,r2,e";
constexpr std::string_view kLDisuguali = "r1,r2,ey,ex";
constexpr std::string_view kLamiera = "Lamiera Grecata Tipo ";
using F = FormaProfilo;

const std::vector<FamigliaProfili> kFamiglie{
    {"MNU_Profili_IPE", "IPE", "IPE", kP, " - UNI 5398", "ipe.csv", F::Laminato, true, 18, ""},
    {"MNU_Profili_IPN", "IPN", "IPN", kP, " - UNI 5679", "ipn.csv", F::IPN, true, 24, ""},
    {"MNU_Profili_IPEA", "IPEA", "IPEA", kP, "", "ipea.csv", F::Laminato, false, 18, ""},
    {"MNU_Profili_IPEO", "IPEO", "IPEO", kP, "", "ipeo.csv", F::Laminato, false, 13, ""},
    {"MNU_Profili_IPEX", "IPEX", "IPEX", kP, "", "ipex.csv", F::Laminato, false, 4, ""},
    {"MNU_Profili_HEA", "HEA", "HEA", kP, kUni5397, "hea.csv", F::Laminato, true, 19, ""},
    {"MNU_Profili_HEAnon", "HEAnon", "HEA", kP, kNonItalia, "heanon.csv", F::Laminato, true, 5, ""},
    {"MNU_Profili_HEB", "HEB", "HEB", kP, kUni5397, "heb.csv", F::Laminato, true, 19, ""},
    {"MNU_Profili_HEBnon", "HEBnon", "HEB", kP, kNonItalia, "hebnon.csv", F::Laminato, true, 5, ""},
    {"MNU_Profili_HEM", "HEM", "HEM", kP, kUni5397, "hem.csv", F::Laminato, true, 19, ""},
    {"MNU_Profili_HEMnon", "HEMnon", "HEM", kP, kNonItalia, "hemnon.csv", F::Laminato, true, 5, ""},
    {"MNU_Profili_HD", "HD", "HD", kP, "", "hd.csv", F::Laminato, true, 37, ""},
    {"MNU_Profili_HEAA", "HEAA", "HEAA", kP, "", "heaa.csv", F::Laminato, true, 24, ""},
    {"MNU_Profili_HEX", "HEX", "HEX", kP, "", "hex.csv", F::Laminato, true, 12, ""},
    {"MNU_Profili_HL", "HL", "HL", kP, "", "hl.csv", F::Laminato, true, 11, ""},
    {"MNU_Profili_HP", "HP", "HP", kP, "", "hp.csv", F::Laminato, true, 29, ""},
    {"MNU_Profili_UB", "UB", "HUB", kPH, "", "ub.csv", F::Laminato, false, 59, ""},
    {"MNU_Profili_UC", "UC", "HUC", kPH, "", "uc.csv", F::Laminato, false, 31, ""},
    {"MNU_Profili_W", "W", "HW", kPH, "", "w.csv", F::Laminato, false, 75, ""},
    {"MNU_Profili_DoppioT_Sald_Simm_ISE", "ISE", "ISE", kP, "", "ise.csv", F::Saldato, false, 8, ""},
    {"MNU_Profili_DoppioT_Sald_Simm_HSA", "HSA", "HSA", kP, "", "hsa.csv", F::Saldato, false, 79, ""},
    {"MNU_Profili_DoppioT_Sald_Simm_HSE", "HSE", "HSE", kP, "", "hse.csv", F::Saldato, false, 15, ""},
    {"MNU_Profili_DoppioT_Sald_Simm_HSH", "HSH", "HSH", kP, "", "hsh.csv", F::Saldato, false, 60, ""},
    {"MNU_Profili_DoppioT_Sald_Simm_HSL", "HSL", "HSL", kP, "", "hsl.csv", F::Saldato, false, 16, ""},
    {"MNU_Profili_DoppioT_Sald_Simm_HSU", "HSU", "HSU", kP, "", "hsu.csv", F::Saldato, false, 71, ""},
    {"MNU_Profili_DoppioT_Sald_Asimm_HSD", "HSD", "HSD", "a doppio T saldata ", "", "hsd.csv", F::HSD, false, 487,
     "h,bs,ts,bi,ti,tw"},
    {"MNU_Profili_U", "U", "U", "Profilato a ", " - UNI 5786", "u.csv", F::Canale, true, 8, kCanale},
    {"MNU_Profili_Unon", "Unon", "U", "Profilato a ", kNonUnificato, "unon.csv", F::Canale, true, 6, kCanale},
    {"MNU_Profili_UPN", "UPN", "UPN", kP, " - UNI 5780", "upn.csv", F::Canale, true, 12, kCanale},
    {"MNU_Profili_UPNnon", "UPNnon", "UPN", kP, kNonUnificato, "upnnon.csv", F::Canale, true, 3, kCanale},
    {"MNU_Profili_UAP", "UAP", "UAP", kP, "", "uap.csv", F::UAP, false, 9, "h,b,t,tw,r1"},
    {"MNU_Profili_L_uguali", "L_uguali", "L", "Angolare a lati uguali ", " - UNI 5783", "l_uguali.csv",
     F::AngolareUguale, true, 38, kLUguali},
    {"MNU_Profili_L_uguali_non", "L_uguali_non", "L", "Angolare a lati uguali ", kNonUnificato, "l_uguali_non.csv",
     F::AngolareUguale, true, 51, kLUguali},
    {"MNU_Profili_L_disuguali", "L_disuguali", "L", "Angolare a lati disuguali ", " - UNI 5784", "l_disuguali.csv",
     F::AngolareDisuguale, true, 33, kLDisuguali},
    {"MNU_Profili_L_disuguali_non", "L_disuguali_non", "L", "Angolare a lati disuguali ", kNonUnificato,
     "l_disuguali_non.csv", F::AngolareDisuguale, true, 18, kLDisuguali},
    {"MNU_Profili_Ttondi", "Ttondi", "T tondi", "Profilato a ", " - Spigoli Tondi (UNI 5785)", "t_tondi.csv",
     F::TTondi, true, 12, "h,t,r2,r3,e"},
    {"MNU_Profili_Tvivi", "Tvivi", "T vivi", "Profilato a ", " - Spigoli Vivi (UNI 5681)", "t_vivi.csv", F::TVivi,
     true, 7, "b,t,e"},
    {"MNU_Profili_Rotaie", "Rotaie", "", "Rotaia ", "", "rotaie.csv", F::Rotaia, true, 3,
     "nome,h,b,tf,tw,r,r2,r3,lati,testa,bordo_piede,fianchi,altezza_fianco,sotto_testa_anima,sotto_testa_lato"},
    {"MNU_Profili_Cave_Tubi", "Cave_Tubi", "Tubi", "Profilato Tubolare ", "", "cave_tubi.csv", F::TuboCircolare, true,
     34, "t"},
    {"MNU_Profili_Cave_Quad", "Cave_Quad", "Scat Quad", "Profilato cavo quadro ", "", "cave_quad.csv", F::TuboQuadro,
     true, 13, "a,t"},
    {"MNU_Profili_Cave_Rett", "Cave_Rett", "Scat Rett", "Profilato cavo rettangolare ", "", "cave_rett.csv",
     F::TuboRettangolare, true, 20, "h,b,t"},
    {"MNU_Profili_Lamiere1", "Lamiere1", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 5, ""},
    {"MNU_Profili_Lamiere2", "Lamiere2", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 6, ""},
    {"MNU_Profili_Lamiere3", "Lamiere3", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 6, ""},
    {"MNU_Profili_Lamiere4", "Lamiere4", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 6, ""},
    {"MNU_Profili_Lamiere5", "Lamiere5", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 7, ""},
    {"MNU_Profili_Lamiere6", "Lamiere6", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 7, ""},
    {"MNU_Profili_Lamiere7", "Lamiere7", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 5, ""},
    {"MNU_Profili_Lamiere8", "Lamiere8", "", kLamiera, "", "lamiere.csv", F::Lamiera, true, 5, ""},
    {"MNU_Profili_Lamiere9", "Lamiere9", "", kLamiera, "", "lamiere.csv", F::Lamiera, false, 5, ""},
};

// The names of a row's columns: "nome" is a text, the others numbers.
std::vector<std::string_view> nomi_colonne(std::string_view colonne) {
    std::vector<std::string_view> v;
    while (!colonne.empty()) {
        const std::size_t c = colonne.find(',');
        v.push_back(colonne.substr(0, c));
        colonne = c == std::string_view::npos ? std::string_view{} : colonne.substr(c + 1);
    }
    return v;
}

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

// A value of the tables, which the profile record keeps in single precision: read, narrowed and
// then judged as the record will hold it (1e39 would become an infinity, 1e-50 a zero).
bool singolo(const std::string& s, float& f) {
    double v = 0;
    if (!numero(s, v)) return false;
    f = static_cast<float>(v);
    return std::isfinite(f);
}

}  // namespace

const std::vector<FamigliaProfili>& FamiglieProfili() { return kFamiglie; }

const FamigliaProfili* FamigliaDaParola(std::string_view parola) {
    for (const FamigliaProfili& f : kFamiglie)
        if (f.ParolaChiave == parola) return &f;
    return nullptr;
}

TabellaProfili LeggiTabellaProfili(const std::string& percorso, int voci, std::string_view colonne) {
    TabellaProfili t;
    auto fallisce = [&](std::string perche) {
        t.Righe.clear();
        t.Errore = std::move(perche);
        return t;
    };
    const std::vector<std::string_view> nomi = nomi_colonne(colonne.empty() ? "h,b,tw,tf,r" : colonne);
    std::ifstream in(std::filesystem::path(percorso), std::ios::binary);
    if (!in) return fallisce("file mancante");
    std::string riga;
    std::vector<std::string> campi;
    int numero_riga = 0;
    while (std::getline(in, riga)) {
        ++numero_riga;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (numero_riga == 1) {
            // The column names: checked where the family names them, so that no column is
            // read for another.
            if (!colonne.empty() && riga != "voce,didascalia," + std::string(colonne))
                return fallisce("colonne diverse da voce,didascalia," + std::string(colonne));
            continue;
        }
        if (riga.empty()) continue;
        const std::string dove = "riga " + std::to_string(numero_riga) + ": ";
        if (!campi_csv(riga, campi) || campi.size() != nomi.size() + 2)
            return fallisce(dove + "attesi " + std::to_string(nomi.size() + 2) + " campi");
        double v = 0;
        if (!numero(campi[0], v) || v != static_cast<double>(t.Righe.size() + 1))
            return fallisce(dove + "voce fuori ordine");
        if (campi[1].empty()) return fallisce(dove + "didascalia vuota");
        RigaProfilo r;
        r.Didascalia = campi[1];
        for (std::size_t k = 0; k < nomi.size(); ++k) {
            if (nomi[k] == "nome") {
                if (campi[k + 2].empty()) return fallisce(dove + "nome vuoto");
                r.Nome = campi[k + 2];
                continue;
            }
            float x = 0;
            if (!singolo(campi[k + 2], x) || x <= 0) return fallisce(dove + "valore non valido");
            r.Valori.push_back(x);
        }
        if (r.Valori.size() >= 5) {
            r.Altezza = r.Valori[0];
            r.Base = r.Valori[1];
            r.SpessoreAnima = r.Valori[2];
            r.SpessoreAla = r.Valori[3];
            r.Raggio = r.Valori[4];
        }
        t.Righe.push_back(std::move(r));
    }
    if (static_cast<int>(t.Righe.size()) != voci)
        return fallisce(std::to_string(t.Righe.size()) + " voci invece di " + std::to_string(voci));
    return t;
}

namespace {
// "0.07;0.08" → its parts.
std::vector<std::string> parti(const std::string& s) {
    std::vector<std::string> v;
    std::size_t a = 0;
    while (true) {
        const std::size_t b = s.find(';', a);
        v.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) return v;
        a = b + 1;
    }
}
constexpr std::string_view kColonneLamiere =
    "voce,nome,H,p,bm,be,irrig_sup,irrig_inf,irrig_anima,piatti_irrig,largh_sup,fondo_sup,prof_sup,largh_inf,"
    "fondo_inf,prof_inf,raggio_fondi,pos_anima1,lato_anima1,prof_anima1,pos_anima2,lato_anima2,prof_anima2,"
    "spessori,didascalie";
}  // namespace

std::vector<TabellaProfili> LeggiTabelleLamiere(const std::string& percorso, const std::vector<int>& voci) {
    std::vector<TabellaProfili> tab(voci.size());
    auto fallisce = [&](std::size_t da, const std::string& perche) {
        for (std::size_t i = da; i < tab.size(); ++i) {
            tab[i].Righe.clear();
            if (tab[i].Errore.empty()) tab[i].Errore = perche;
        }
    };
    std::ifstream in(std::filesystem::path(percorso), std::ios::binary);
    if (!in) {
        fallisce(0, "file mancante");
        return tab;
    }
    std::string riga;
    std::vector<std::string> campi;
    int numero_riga = 0;
    std::size_t mazzo = 0;
    while (std::getline(in, riga)) {
        ++numero_riga;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (numero_riga == 1) {
            if (riga != kColonneLamiere) {
                fallisce(0, "colonne diverse da " + std::string(kColonneLamiere));
                return tab;
            }
            continue;
        }
        if (riga.empty()) continue;
        const std::string dove = "riga " + std::to_string(numero_riga) + ": ";
        if (mazzo >= tab.size()) {
            fallisce(0, dove + "lamiere in più");
            return tab;
        }
        TabellaProfili& t = tab[mazzo];
        double v = 0;
        if (!campi_csv(riga, campi) || campi.size() != kCostantiLamiera + 4) {
            t.Errore = dove + "attesi " + std::to_string(kCostantiLamiera + 4) + " campi";
        } else if (!numero(campi[0], v) || v != static_cast<double>(mazzo + 1)) {
            t.Errore = dove + "voce fuori ordine";
        } else if (campi[1].empty()) {
            t.Errore = dove + "nome vuoto";
        }
        std::vector<float> costanti;
        for (int k = 0; t.Errore.empty() && k < kCostantiLamiera; ++k) {
            // H, p, bm and be are dimensions; counters and stiffeners may be 0. The counters are
            // whole numbers, and at most two stiffeners per web.
            const bool dimensione = k < 4, contatore = k >= 4 && k < 8;
            float x = 0;
            if (!singolo(campi[k + 2], x) || x < 0 || (dimensione && x <= 0) ||
                (contatore && (x != std::floor(x) || x > 20)) || (k == 6 && x > 2) || (k == 7 && (x < 1 || x > 3)))
                t.Errore = dove + "valore non valido";
            costanti.push_back(x);
        }
        if (t.Errore.empty()) {
            const std::vector<std::string> s = parti(campi[kCostantiLamiera + 2]), d = parti(campi[kCostantiLamiera + 3]);
            if (s.size() != d.size() || static_cast<int>(s.size()) != voci[mazzo]) {
                t.Errore = dove + "spessori e didascalie non corrispondono alle voci";
            } else {
                for (std::size_t i = 0; i < s.size() && t.Errore.empty(); ++i) {
                    float x = 0;
                    if (!singolo(s[i], x) || x <= 0 || d[i].size() < 3) {
                        t.Errore = dove + "spessore non valido";
                        break;
                    }
                    RigaProfilo r;
                    r.Didascalia = d[i];
                    r.Nome = campi[1];
                    r.Valori = costanti;
                    r.Valori.push_back(x);
                    t.Righe.push_back(std::move(r));
                }
            }
        }
        if (!t.Errore.empty()) t.Righe.clear();
        ++mazzo;
    }
    if (mazzo < tab.size()) fallisce(mazzo, std::to_string(mazzo) + " lamiere invece di " + std::to_string(tab.size()));
    return tab;
}

const TabellaProfili* CatalogoCaricato::tabella(const FamigliaProfili& f) const {
    const std::size_t i = static_cast<std::size_t>(&f - kFamiglie.data());
    if (i >= Tabelle.size() || !Tabelle[i].valida()) return nullptr;
    return &Tabelle[i];
}

void CaricaCatalogoProfili(const std::string& cartella) {
    CatalogoProfili.Tabelle.clear();
    std::vector<TabellaProfili> lamiere;
    std::size_t lamiera = 0;
    for (const FamigliaProfili& f : kFamiglie) {
        const std::string percorso = (std::filesystem::path(cartella) / std::string(f.File)).string();
        TabellaProfili t;
        if (f.Forma == FormaProfilo::Lamiera) {
            if (lamiere.empty()) {
                std::vector<int> voci;
                for (const FamigliaProfili& g : kFamiglie)
                    if (g.Forma == FormaProfilo::Lamiera) voci.push_back(g.Voci);
                lamiere = LeggiTabelleLamiere(percorso, voci);
            }
            t = lamiere.at(lamiera++);
        } else {
            t = LeggiTabellaProfili(percorso, f.Voci, f.Colonne);
        }
        for (const RigaProfilo& r : t.Righe)
            if (!DidascaliaLeggibile(f, r)) {
                t.Errore = "didascalia senza dimensioni leggibili: " + r.Didascalia;
                t.Righe.clear();
                break;
            }
        if (f.Forma == FormaProfilo::Rotaia)
            for (const RigaProfilo& r : t.Righe)
                if (r.Valori.at(7) != std::floor(r.Valori.at(7)) || r.Valori.at(7) > 90) {
                    t.Errore = "numero di lati non valido: " + r.Didascalia;
                    t.Righe.clear();
                    break;
                }
        if (!t.valida()) ScriviLog(4, "Tabella dei profili non valida: " + percorso + " (" + t.Errore + ")");
        CatalogoProfili.Tabelle.push_back(std::move(t));
    }
}

// Beyond the caption, a wall that leaves a hole.
bool DidascaliaLeggibile(const FamigliaProfili& f, const RigaProfilo& riga) {
    switch (f.Forma) {
        case FormaProfilo::AngolareUguale: return LatiDaDidascalia(riga.Didascalia, false).has_value();
        case FormaProfilo::AngolareDisuguale: return LatiDaDidascalia(riga.Didascalia, true).has_value();
        case FormaProfilo::TuboCircolare: {
            const auto d = DiametroDaDidascalia(riga.Didascalia);
            return d && 2 * riga.Valori.at(0) < *d;
        }
        case FormaProfilo::TuboQuadro: return 2 * riga.Valori.at(1) < riga.Valori.at(0);
        case FormaProfilo::TuboRettangolare:
            return 2 * riga.Valori.at(2) < std::min(riga.Valori.at(0), riga.Valori.at(1));
        default: return true;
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
    ImpostaNomeProfilo(p, f.Nome.empty() ? std::string_view(riga.Nome) : f.Nome);
    // Chords per quarter-circle fillet of the outline; the outline generator chooses its own for
    // rails, tubes and sheets, and the sharp tee has no fillet.
    using F = FormaProfilo;
    switch (f.Forma) {
        case F::TVivi: case F::Rotaia: case F::TuboCircolare: case F::TuboQuadro: case F::TuboRettangolare:
        case F::Lamiera: break;
        default: p.CodiceFamiglia = 10;
    }
    switch (f.Forma) {
        case F::Laminato: case F::IPN: RiempiLaminato(p, f, riga); break;
        case F::Saldato: RiempiSaldato(p, riga); break;
        case F::HSD: RiempiHSD(p, riga); break;
        case F::Canale: case F::UAP: RiempiCanale(p, f, riga); break;
        case F::AngolareUguale: case F::AngolareDisuguale: case F::TTondi: case F::TVivi:
            RiempiAngolareOT(p, f, riga);
            break;
        case F::Rotaia: case F::TuboCircolare: case F::TuboQuadro: case F::TuboRettangolare:
            RiempiRotaiaOTubo(p, f, riga);
            break;
        case F::Lamiera: RiempiLamiera(p, f, riga); break;
    }
    return p;
}

bool ScegliProfilo(const FamigliaProfili& f, const TabellaProfili& t, int indice) {
    if (indice < 1 || indice > static_cast<int>(t.Righe.size())) return false;
    const RigaProfilo& riga = t.Righe[static_cast<std::size_t>(indice - 1)];
    auto& sv = SezioneVerifica;
    // The stiffener counters belong to a sheet: any other profile leaves none behind.
    if (f.Forma == FormaProfilo::Lamiera) {
        ContatoriLamiera(riga);
    } else {
        sv.NumIrrigSup = sv.NumIrrigInf = sv.NumIrrigAnima = sv.PiattiIrrig = 0;
    }
    sv.Profilato = ProfiloDaRiga(f, riga);
    sv.TipoSezione = TestoProfilo(f, riga);
    sv.ChiaveProfilo = ChiaveVoce(f, indice);
    return true;
}

std::string TestoProfilo(const FamigliaProfili& f, const RigaProfilo& riga) {
    using F = FormaProfilo;
    switch (f.Forma) {
        case F::TuboCircolare: case F::TuboQuadro: case F::TuboRettangolare: {
            // The wall in mm, as a single-precision number in the user's locale: " t=2,9".
            const float t = riga.Valori.back() * 10;
            return std::string(f.Prefisso) + riga.Didascalia + " t=" + rt::number_text(t);
        }
        case F::Lamiera:
            return std::string(f.Prefisso) + riga.Nome + " s=" + riga.Didascalia.substr(2) + " mm";
        default:
            return std::string(f.Prefisso) + riga.Didascalia + std::string(f.Suffisso);
    }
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
