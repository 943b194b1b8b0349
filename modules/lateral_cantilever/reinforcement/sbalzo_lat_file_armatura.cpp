#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_file_armatura.h"

#include <memory>
#include <string>

#include "runtime/text.h"

namespace dunor {
namespace {

// How far a body's rows have come: 0 the joist's top bars, 1 its bottom bars, 2 the strip's.
struct Ordine {
    int fase = 0, sup = 0, inf = 0;
};

int Fase(const std::string& tipo) {
    if (tipo == "dir_sup") return 0;
    if (tipo == "dir_inf") return 1;
    if (tipo == "inf_sup" || tipo == "pie_inf") return 2;
    return -1;
}

}  // namespace

FormatoArmature FormatoArmaturaSbalzoLat() {
    FormatoArmature fm = FormatoArmatureConStaffe(&FerriLongTab::RiservaFerro3);
    auto ordine = std::make_shared<Ordine>();
    fm.leggi_testa = [ordine](rt::TextFileReader&) { *ordine = {}; };
    fm.leggi_ferro = [ordine, riga = fm.leggi_ferro](rt::TextFileReader& f, FerriLongTab& t, int i) {
        riga(f, t, i);
        const std::string tipo = rt::trim(t.TipoFerro(i).str());
        const int fase = Fase(tipo);
        const std::string ferro = "Il ferro " + std::to_string(i) + " (\"" + tipo + "\")";
        if (fase < 0) throw RigaArmatureNonValida{ferro + " non è un ferro dello sbalzo laterale."};
        if (fase < ordine->fase)
            throw RigaArmatureNonValida{ferro + " è fuori posto: vengono prima i ferri superiori del travetto, poi "
                                                "quelli inferiori, poi i ferri dello sbalzo."};
        ordine->fase = fase;
        ordine->sup += fase == 0;
        ordine->inf += fase == 1;
    };
    fm.leggi_coda = [ordine](rt::TextFileReader&, int num_ferri) {
        if (ordine->sup < 1 || ordine->inf < 1)
            throw RigaArmatureNonValida{"Il travetto di contrappeso non ha ferri superiori e inferiori."};
        const int striscia = num_ferri - ordine->sup - ordine->inf;
        if (striscia < 2 || striscia > 3)
            throw RigaArmatureNonValida{"Lo sbalzo ha " + std::to_string(striscia) + " ferri: ne può avere 2 o 3."};
    };
    return fm;
}

void SalvaConfigFerriSbalzoLat(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaSbalzoLat()); }

EsitoCaricaArmatura CaricaArmaturaSbalzoLat(const std::filesystem::path& file, ConteggiFerriSbalzoLat& n) {
    EsitoCaricaArmatura e = CaricaFileArmature(file, kNomeFinestraSbalzoLat, FormatoArmaturaSbalzoLat());
    if (e.caricato) n = ConteggiFerriSbalzoLatDa(Armature);
    return e;
}

}  // namespace dunor
