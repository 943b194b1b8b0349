#include "common/cantilevers/armature/file_armatura_sbalzi.h"

#include <memory>

#include "runtime/text.h"

namespace dunor {
namespace {

int GruppoDi(const std::vector<GruppoFerriSbalzo>& gruppi, std::string_view tipo) {
    const std::string k = rt::trim(tipo);
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        if (gruppi[g].tipo == k) return static_cast<int>(g);
    return -1;
}

}  // namespace

std::vector<int> ContaGruppiFerri(const FerriLongTab& f, int n, const std::vector<GruppoFerriSbalzo>& gruppi) {
    std::vector<int> conta(gruppi.size(), 0);
    for (int i = 1; i <= std::min(n, f.Capacita()); ++i) {
        const int g = GruppoDi(gruppi, f.TipoFerro(i).str());
        if (g >= 0) ++conta[static_cast<std::size_t>(g)];
    }
    return conta;
}

FormatoArmature FormatoArmaturaSbalzi(const std::vector<GruppoFerriSbalzo>& gruppi) {
    FormatoArmature fm = FormatoArmatureConStaffe(&FerriLongTab::RiservaFerro3);
    // The rows read so far by group, started again by every body.
    auto conta = std::make_shared<std::vector<int>>(gruppi.size(), 0);
    auto ultimo = std::make_shared<int>(0);
    fm.leggi_testa = [conta, ultimo](rt::TextFileReader&) {
        std::fill(conta->begin(), conta->end(), 0);
        *ultimo = 0;
    };
    fm.leggi_ferro = [corpo = fm.leggi_ferro, gruppi, conta, ultimo](rt::TextFileReader& f, FerriLongTab& t, int i) {
        corpo(f, t, i);
        const std::string tipo = rt::trim(t.TipoFerro(i).str());
        const int g = GruppoDi(gruppi, tipo);
        if (g < 0)
            throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " è di un tipo (\"" + tipo +
                                        "\") che questa finestra non usa."};
        if (g < *ultimo)
            throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " (\"" + tipo + "\") viene dopo i ferri \"" +
                                        gruppi[static_cast<std::size_t>(*ultimo)].tipo +
                                        "\": i ferri non sono nell'ordine della finestra."};
        *ultimo = g;
        ++(*conta)[static_cast<std::size_t>(g)];
    };
    fm.leggi_coda = [gruppi, conta](rt::TextFileReader&, int) {
        for (std::size_t g = 0; g < gruppi.size(); ++g)
            if ((*conta)[g] < gruppi[g].minimo)
                throw RigaArmatureNonValida{"I ferri \"" + gruppi[g].tipo + "\" sono " + std::to_string((*conta)[g]) +
                                            ": ne servono almeno " + std::to_string(gruppi[g].minimo) + "."};
    };
    return fm;
}

void SalvaConfigFerriSbalzi(rt::TextFileWriter& f, const std::vector<GruppoFerriSbalzo>& gruppi) {
    ScriviCorpoArmature(f, FormatoArmaturaSbalzi(gruppi));
}

EsitoCaricaArmatura CaricaArmaturaSbalzi(const std::filesystem::path& file, std::string_view nome_finestra,
                                         const std::vector<GruppoFerriSbalzo>& gruppi) {
    return CaricaFileArmature(file, nome_finestra, FormatoArmaturaSbalzi(gruppi));
}

}  // namespace dunor
