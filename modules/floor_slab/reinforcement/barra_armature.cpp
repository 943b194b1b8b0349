#include "modules/floor_slab/reinforcement/barra_armature.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "common/bars/barra_armature.h"
#include "common/bars/eliminazione_ferri.h"
#include "common/log.h"
#include "platform/draw/surface.h"
#include "platform/ui/bars.h"
#include "runtime/errors.h"

namespace dunor {
namespace {

constexpr int kRossoChiaro = 12;

void scrivi_errore(std::string_view tag, std::string_view caso, int numero, std::string_view descrizione) {
    ScriviLogModulo(std::string(tag) + std::string(caso) + "\r\nErrore " + std::to_string(numero) + ": " +
                    std::string(descrizione));
}

}  // namespace

void CreaBarraArmatureSolaio(platform::Toolbar& barra) {
    CreaBarraArmature(barra, {"Momento Resistente", "Taglio Resistente"});
    for (int b : {22, 24}) barra.Buttons(b).SetEnabled(false);
}

EffettoPulsante EffettoPulsanteSolaio(int indice, std::string_view s) {
    if ((indice == 3 && s != "Long") || indice == 22 || indice == 24) return {};
    return EffettoPulsanteBarra(indice, s);
}

std::optional<bool> VoceTaglioResistente(std::string_view voce) {
    if (voce == "Momento Resistente") return false;
    if (voce == "Taglio Resistente") return true;
    return std::nullopt;
}

void AbilitaPulsantiElimina(platform::Toolbar& barra, const StatoArmature& a) {
    barra.Buttons(21).SetEnabled(a.NumFerri != 0);
    barra.Buttons(22).SetEnabled(false);
    barra.Buttons(23).SetEnabled(a.NumFerri > 0);
    barra.Buttons(24).SetEnabled(false);
}

void MarcaVerticiSelezione(platform::Surface& pic, const StatoArmature& a, double scala, double toll) {
    pic.set_auto_redraw(false);
    pic.set_draw_width(1);
    const int i = a.FerroSel;
    if (a.TipoSelezione != "Long" || i < 1 || i > a.NumFerri) return;
    const double m = scala * toll / 2;
    for (int k = 1; k <= a.Ferri.NumVertici(i); ++k) {
        const double x = a.Ferri.XVertice(i, k), y = -a.Ferri.YVertice(i, k);
        pic.box(x - m, y - m, x + m, y + m, platform::qb_color(kRossoChiaro), true);
    }
}

bool EliminaSel(StatoArmature& a, EditorSolaio& e) { return EliminaFerroSel(a, e.CodicePosFerro); }

void EliminaLongitudinali(StatoArmature& a) { EliminaTutto(a, CosaEliminare::Longitudinali); }

bool PassoBarraArmature(std::string_view tag, std::string_view caso, const std::function<void()>& passo) {
    try {
        passo();
        return true;
    } catch (const rt::Error& e) {
        scrivi_errore(tag, caso, e.number(), e.description());
    } catch (const std::out_of_range&) {
        scrivi_errore(tag, caso, rt::kSubscript, rt::error_description(rt::kSubscript));
    } catch (const std::bad_alloc&) {
        scrivi_errore(tag, caso, rt::kOutOfMemory, rt::error_description(rt::kOutOfMemory));
    } catch (const std::exception&) {
        scrivi_errore(tag, caso, rt::kInvalidCall, rt::error_description(rt::kInvalidCall));
    }
    return false;
}

}  // namespace dunor
