#include "common/tabella_moduli.h"

#include <utility>

#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// Module 15's projects are recognised by ".stl", so its dialogs filter and save ".stl" too.
const std::array<RigaModulo, 20> kTabella = {{
    {1, "&Solaio", "Solaio", "SOLAIO", "Opzioni Solaio", ".sol", "Solaio", true, "Solaio (*.SOL)|*.sol"},
    {2, "&Trave Continua", "Trave continua", "TRAVE CONTINUA", "Opzioni Trave Continua", ".trc", "TraveCon", true,
     "Trave continua (*.TRC)|*.trc"},
    {3, "S&balzo d'Angolo", "Sbalzo Angolo", "SBALZO D'ANGOLO", "Opzioni Sbalzo d'Angolo", ".sba", "SbalzoAng", true,
     "Sbalzo d'angolo (*.SBA)|*.sba"},
    {4, "Sbalzo &Laterale", "Sbalzo Laterale", "SBALZO LATERALE", "Opzioni Sbalzo Laterale", ".slt", "SbalzoLat", true,
     "Sbalzo laterale (*.SLT)|*.slt"},
    {5, "&Foro - Ribassamento", "Foro", "FORO", "Opzioni Foro", ".for", "Foro", true, "Foro (*.FOR)|*.for"},
    {6, "Trave &Rovescia", "Trave Rovescia", "TRAVE ROVESCIA", "Opzioni Trave Rovescia", ".trv", "TraveRov", true,
     "Trave rovescia (*.TRV)|*.trv"},
    {7, "&Plinto Superficiale", "Plinto Diretto", "PLINTO DIRETTO", "Opzioni Plinto Superficiale", ".pls", "PlintoDir",
     true, "Plinto diretto (*.PLS)|*.pls"},
    {8, "Pli&nto su Pali", "Plinto su Pali", "PLINTO SU PALI", "Opzioni Plinto Su Pali", ".plp", "", false,
     "Plinto su pali (*.PLP)|*.plp"},
    {9, "S&cala a soletta rampante", "Scala a soletta rampante", "SCALA A SOLETTA RAMPANTE", "Opzioni Scala Rampante",
     ".scr", "ScalaR", true, "Scala rampante (*.SCR)|*.scr"},
    {10, "Sc&ala con trave a ginocchio", "Scala con trave a ginocchio", "SCALA CON TRAVE A GINOCCHIO",
     "Opzioni Scala Ginocchio", ".scg", "ScalaG", true, "Scala con trave a ginocchio (*.SCG)|*.scg"},
    {11, "P&ilastri", "Pilastri", "PILASTRI", "Opzioni Pilastri", ".pil", "Pilastri", true, "Pilastri (*.PIL)|*.pil"},
    {12, "&Muro", "Muro", "MURO", "Opzioni Muro", ".mur", "Muro", true, "Muro (*.MUR)|*.mur"},
    {13, "Piastra", "Piastra", "PIASTRA", "Opzioni Piastra", ".pst", "", false, "Piastra (*.PST)|*.pst"},
    {14, "Tra&ve Reticolare", "Trave reticolare", "ELEMENTI ACCIAIO", "Opzioni Travature Reticolari", ".acc", "ElemAcc",
     true, "Acciaio (*.ACC)|*.acc"},
    {15, "Instabilità &Acciaio", "Acciaio", "ACCIAIO", "Opzioni Acciaio", ".stl", "Acciaio", true,
     "Instabilità acciaio (*.STL)|*.stl"},
    {16, "T&elaio Piano", "Telaio Piano", "TELAIO PIANO", "Opzioni Telaio Piano", ".tlp", "TelPia", true,
     "Telaio piano (*.TLP)|*.tlp"},
    {17, "Telai&o Spaziale", "Telaio Spaziale", "TELAIO SPAZIALE", "Opzioni Telaio Spaziale", ".tls", "", false,
     "Telaio spaziale (*.TLS)|*.tls"},
    {18, "&Volta Sottile", "Volta", "VOLTA A PARABOLOIDE IPERBOLICO", "Opzioni Volta Sottile", ".vlt", "Volta4f", true,
     "Volta a 4 falde (*.VLT)|*.vlt"},
    {19, "Verifica Se&zioni", "Sezioni", "SEZIONI", "Opzioni Sezioni", ".sez", "Sezioni", true,
     "Sezioni (*.SEZ)|*.sez"},
    {20, "Modulo 20", "Modulo 20", "", "Opzioni Altro", "", "", false, "Modulo 20 (*.SSS)|*.sss"},
}};

// Windows built but not reached from the menus (their row names no window): the name that heads
// their block of "Dunor.ini".
constexpr std::pair<int, const char*> kFinestreFuoriMenu[] = {{8, "PlintoPali"}};

const char* FinestraDelBlocco(const RigaModulo& r) {
    if (*r.finestra) return r.finestra;
    for (const auto& [modulo, finestra] : kFinestreFuoriMenu)
        if (modulo == r.indice) return finestra;
    return "";
}

}  // namespace

const RigaModulo& RigaTabellaModuli(int i) {
    if (i < 1 || i > static_cast<int>(kTabella.size()))
        rt::raise(rt::kSubscript, "module table: index " + std::to_string(i) + " outside 1..20");
    return kTabella[static_cast<std::size_t>(i - 1)];
}

int ModuloDaEstensione(std::string_view estensione) {
    if (estensione.empty()) return 0;
    const std::string e = rt::lcase(estensione);
    for (const RigaModulo& r : kTabella)
        if (*r.estensione && e == r.estensione) return r.indice;
    return 0;
}

std::string ChiaveBloccoIni(int modulo, std::string_view tipo_muro) {
    if (modulo == kModuloMuro) return rt::ucase(tipo_muro);
    return rt::ucase(FinestraDelBlocco(RigaTabellaModuli(modulo)));
}

bool IntestazioneBloccoIni(std::string_view riga) {
    if (riga.substr(0, 3) != "***") return false;
    const std::string_view chiave = riga.substr(3);
    for (const RigaModulo& r : kTabella)
        if (*FinestraDelBlocco(r) && r.indice != kModuloMuro && chiave == rt::ucase(FinestraDelBlocco(r))) return true;
    for (const char* tipo : kTipiMuro)
        if (chiave == rt::ucase(tipo)) return true;
    return false;
}

bool IntestazioneBloccoCfg(std::string_view riga) {
    if (riga.substr(0, 3) != "***") return false;
    const std::string_view n = riga.substr(3);
    for (int i = 1; i <= static_cast<int>(kTabella.size()); ++i)
        if (n == std::to_string(i)) return true;
    return false;
}

std::vector<std::string> ArgomentiAnalisiCarichi(int modulo) {
    switch (modulo) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 18: return {""};
        case 9: return {"Ramp", "Pian"};
        case 10: return {"Ramp", "Pian", "Forza"};
        case 16: return {"1"};
        default: return {};
    }
}

}  // namespace dunor
