// The program on the desktop (the Qt back end, as app/main.cpp starts it) opening ten modules one
// after another from the "Struttura" menu, each with its shipped data: the run with its bars laid
// out, "Aggiorna Calcoli" (the report written), the module closed. After each close, and at the
// end, the process's resident memory and its peak (VmRSS, VmHWM of /proc/self/status) on stdout,
// one line each: "<n> <module> VmRSS <kB> VmHWM <kB>". The questions of a run are answered as
// the user who goes on (OK, Sì). Needs a screen: xvfb-run -a memoria_desktop. Exit code 0 when every module
// wrote its report, 1 otherwise.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/columns/window/pilastri.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/plane_frame/window/telaio.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/slab_opening/window/foro.h"
#include "modules/spread_footing/window/plinto.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/qt/qt_backend.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

template <class W>
W* Finestra() {
    return dynamic_cast<W*>(Modulo.FormModulo);
}

struct Caso {
    const char* nome;
    int modulo;
    int tipo_muro;                 // 1 … 3 for the retaining wall
    std::function<void()> aggiorna;  // "Aggiorna Calcoli"; empty where the run writes the report
};

const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        {"trave_continua", kModuloTraveContinua, 0, [] { Finestra<TraveCon>()->BarraArmature.click_button(27); }},
        {"solaio", kModuloSolaio, 0, [] { Finestra<Solaio>()->AggiornaCalcoli(); }},
        {"trave_rovescia", kModuloTraveRovescia, 0, [] { Finestra<TraveRov>()->AggiornaCalcoli(); }},
        {"muro_mensola", kModuloMuro, 2,
         [] {
             Muro* w = Finestra<Muro>();
             w->Pendio.Mostra(true);
             w->Pendio.cmdVerPendio.click();
             w->Armatura.Clic(28);
         }},
        {"foro", kModuloForo, 0, [] { Finestra<Foro>()->AggiornaCalcoli(); }},
        {"scala_soletta", kModuloScala, 0, [] { Finestra<ScalaR>()->AggiornaCalcoli(); }},
        {"scala_ginocchio", kModuloScalaG, 0, [] { Finestra<ScalaG>()->AggiornaCalcoli(); }},
        {"plinto", kModuloPlinto, 0, [] { Finestra<Plinto>()->AggiornaCalcoli(); }},
        {"pilastri", kModuloPilastri, 0, [] { Finestra<Pilastri>()->AggiornaCalcoli(); }},
        {"telaio", kModuloTelaio, 0, nullptr},
    };
    return casi;
}

std::string Riga(const char* chiave) {
    std::ifstream in("/proc/self/status");
    for (std::string s; std::getline(in, s);)
        if (s.rfind(chiave, 0) == 0) {
            const auto i = s.find_first_of("0123456789");
            return i == std::string::npos ? "?" : s.substr(i, s.find(' ', i) - i);
        }
    return "?";
}

void Memoria(int n, const std::string& nome) {
    std::printf("%d %s VmRSS %s VmHWM %s\n", n, nome.c_str(), Riga("VmRSS:").c_str(), Riga("VmHWM:").c_str());
    std::fflush(stdout);
}

// The report the run saved, as the window names it.
bool RelazioneSalvata() {
    const std::string r = Percorsi.FileRelazione;
    return !r.empty() && std::filesystem::exists(rt::map_path(Percorsi.PercorsoLavori) / "Doc" / r);
}

int esito = 0;

void Scenario() {
    Dunor& d = *programma().dunor;
    Memoria(0, "avvio");
    int n = 0;
    for (const Caso& c : Casi()) {
        ++n;
        d.MNU_Struttura[c.modulo].click();
        if (c.tipo_muro > 0) d.MNU_Struttura_muro[c.tipo_muro].click();
        if (!Modulo.FormModulo) {
            std::fprintf(stderr, "%s: no window opened\n", c.nome);
            esito = 1;
            continue;
        }
        if (d.Check_InsArmature.Visible() && d.Check_InsArmature.Value() != platform::vbChecked)
            d.Check_InsArmature.click();
        Percorsi.FileRelazione.clear();
        d.cmdElabora.click();
        if (c.aggiorna) c.aggiorna();
        if (!RelazioneSalvata()) {
            std::fprintf(stderr, "%s: no report saved\n", c.nome);
            esito = 1;
        }
        Modulo.DatiModificati = false;
        d.MNU_File_ChiudiMod.click();
        QApplication::processEvents();
        Memoria(n, c.nome);
    }
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path radice = fs::temp_directory_path() / ("dunor_memoria_desktop_" + std::to_string(::getpid()));
    fs::remove_all(radice);
    fs::create_directories(radice);
    ::setenv("DUNOR_ROOT", radice.c_str(), 1);
    ::setenv("DUNOR_PROGRAM_DIR", DUNOR_DATA_DIR, 1);
    platform::QtBackend ui(argc, argv);
    platform::Backend* prima = platform::install_backend(&ui);
    RegistraFinestreDeiModuli();
    // Every question of a run answered as the user who goes on.
    QTimer risposte;
    QObject::connect(&risposte, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAbstractButton* b = nullptr;
        for (QAbstractButton* k : box->buttons()) {
            const QMessageBox::ButtonRole r = box->buttonRole(k);
            if (!b && (r == QMessageBox::AcceptRole || r == QMessageBox::YesRole)) b = k;
        }
        if (!b) b = box->defaultButton();
        if (!b && !box->buttons().isEmpty()) b = box->buttons().front();
        if (b) b->click();
    });
    risposte.start(20);
    // The scenario once the main window shows and the splash has closed itself.
    QTimer attesa;
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        if (!programma_avviato() || !programma().dunor->Visible()) return;
        for (platform::Form* f : platform::Forms())
            if (f->Name() == "frmSplash" && f->Visible()) return;
        attesa.stop();
        Scenario();
        for (platform::Form* x : platform::Forms())
            if (auto* m = dynamic_cast<platform::MdiForm*>(x)) platform::Unload(*m);
        for (platform::Form* x : platform::Forms()) platform::Unload(*x);
        QCoreApplication::quit();
    });
    attesa.start(50);
    Main();
    ui.run_event_loop();
    TerminaProgramma();
    platform::install_backend(prima);
    std::error_code ec;
    fs::remove_all(radice, ec);
    return esito;
}
