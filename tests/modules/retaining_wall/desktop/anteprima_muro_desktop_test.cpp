// The wall's preview on the main window's real preview picture, for the three kinds and for a
// wall with spur, shelves, water and top loads, and the dialog "Profilo strati" with its captions
// fitting. The pictures are those of docs/retaining_wall/.
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/stato_modulo.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_vertici_strati.h"
#include "modules/retaining_wall/drawings/muro_anteprima.h"
#include "modules/retaining_wall/window/frm_profili.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;

dunor::DatiMuro MuroCompleto() {
    dunor::DatiMuro d = dunor::DatiDemo("Muro a mensola");
    d.Sperone = 1;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.PosizioneSperone = 200;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 40;
    d.SpessoreMensolaAereaEstremita = 20;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 150;
    d.LunghezzaMensolaEs = 60;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 15;
    d.ForzaVerticaleTesta = 1000;
    d.DistanzaFv = 20;
    d.ForzaOrizzontaleTesta = 500;
    d.DistanzaFo = 50;
    d.MomentoTesta = 200;
    d.Falda = 1;
    d.ProfonditaFalda = 300;
    return d;
}

bool salva(QWidget* w, const std::string& nome) {
    pump(150);
    const std::filesystem::path file = std::filesystem::path(testing::screenshots_dir()) / nome;
    return w->grab().save(QString::fromStdString(file.string()), "PNG") && std::filesystem::file_size(file) > 0;
}

TEST(DesktopMuro, PreviewOfEachKindAndTheProfileDialog) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        auto& pic = main.control<PictureBox>("Picture3");
        QWidget* w = qt_widget(pic);
        ASSERT_NE(w, nullptr);
        struct Caso {
            dunor::DatiMuro d;
            dunor::VoceAnteprimaMuro voce;
            const char* file;
        };
        const Caso casi[] = {
            {dunor::DatiDemo("Muro a gravità"), {}, "muro-anteprima-gravita.png"},
            {dunor::DatiDemo("Muro a mensola"), {dunor::kMuroAltezzaMuro, 1, 1}, "muro-anteprima-mensola.png"},
            {dunor::DatiDemo("Muro di cantina"), {dunor::kAnteprimaMuroStrati, 1, 1}, "muro-anteprima-cantina.png"},
            {MuroCompleto(), {dunor::kMuroNumStrati, 1, 1}, "muro-anteprima-completo.png"},
        };
        for (const Caso& c : casi) {
            dunor::DatiMuro d = c.d;
            double angolo = 0;
            dunor::VerticiStrati(d, angolo);
            pic.set_auto_redraw(true);
            const dunor::MisureAnteprimaMuro m = dunor::DisegnaAnteprimaMuro(pic, d, true, c.voce);
            pic.refresh();
            EXPECT_FALSE(m.Contorno.empty()) << c.file;
            EXPECT_TRUE(salva(w, c.file)) << c.file;
        }

        dunor::Modulo.GrigliaPronta = true;
        dunor::FrmProfili f;
        f.Strato = 1;
        f.XPoligono = {500, 200};
        f.YPoligono = {-20, 0};
        f.Show();
        pump(300);
        for (const std::string& r : testing::captions_that_do_not_fit(f)) ADD_FAILURE() << r;
        EXPECT_TRUE(testing::save_screenshot(qt_window(f), "muro-profilo-strati.png"));
        Unload(f);
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
