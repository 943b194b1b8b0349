// The two bar dialogs on the desktop: every page shown as the user sees it, saved as a picture.
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QTimer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stato.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_modulo.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_views.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class Ambiente : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "dialogs_display_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
    }
};
[[maybe_unused]] auto* const ambiente = ::testing::AddGlobalTestEnvironment(new Ambiente);

void attendi(int ms) {
    QElapsedTimer t;
    t.start();
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < ms);
}

fs::path cartella() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

// The window as shown, saved; false when there is nothing to save.
bool salva(const platform::Form& f, const std::string& nome) {
    QWidget* w = platform::qt_window(f);
    if (!w || !w->isVisible()) return false;
    attendi(150);
    const QPixmap pm = w->grab();
    const fs::path file = cartella() / nome;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}

void barra(const std::string& tipo, std::vector<double> X, std::vector<double> Y) {
    StatoDialogoFerri& x = DialogoFerri;
    x.FeDlg_FontNamePos = x.FeDlg_FontNameFi = x.FeDlg_FontNameQuo = "Arial";
    x.FeDlg_FontSizePos = x.FeDlg_FontSizeFi = x.FeDlg_FontSizeQuo = 8;
    x.FeDlg_ColorPos = 0x0000FF;
    x.FeDlg_ColorFi = 0x008000;
    x.FeDlg_ColorQuo = 0x000000;
    x.FeDlg_MostraPos = x.FeDlg_MostraNumFe = x.FeDlg_MostraLtot = 1;
    x.FeDlg_NumFer = 3;
    x.FeDlg_Fi = 16;
    const int n = static_cast<int>(X.size());
    x.FeDlg_NumVertici = n;
    x.FeDlg_XVertici.redim(1, n);
    x.FeDlg_YVertici.redim(1, n);
    for (int i = 1; i <= n; ++i) {
        x.FeDlg_XVertici(i) = X[i - 1];
        x.FeDlg_YVertici(i) = Y[i - 1];
    }
    x.FeDlg_Lprinc = 0;
    x.FeDlg_RifLprinc = 0;
    x.FeDlg_LancSin = 40;
    x.FeDlg_LancDes = 40;
    x.FeDlg_EstremSin = 4;
    x.FeDlg_EstremDes = 4;
    x.FeDlg_DeltYsin = -15;
    x.FeDlg_DeltYdes = -15;
    FrmFerriLong& f = frmFerriLong();
    f.LabelPos.SetCaption(tipo == "mol_sin" ? "Posizione 7  -  Molla sbalzo sinistro" : "Posizione 3  -  Piegato inferiore");
    f.SetTag(tipo);
}

class DialoghiDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        rt::set_decimal_separator(',');
    }
    void TearDown() override { AzzeraStatoProgramma(); }
    platform::QtBackend ui;
};

TEST_F(DialoghiDesktop, BarDialogPages) {
    struct Caso {
        const char* tipo;
        std::vector<double> X, Y;
    };
    const Caso casi[] = {
        {"pie_inf", {0, 100, 140, 460, 500, 600}, {-5, -5, -45, -45, -5, -5}},
        {"mol_sin", {200, 0, 0, 200}, {-5, -5, -45, -45}},
    };
    const char* pagine[] = {"estremita", "geometria", "quotatura"};
    for (const Caso& c : casi) {
        barra(c.tipo, c.X, c.Y);
        FrmFerriLong& f = frmFerriLong();
        f.Show();
        attendi(200);
        for (int p = 0; p < 3; ++p) {
            f.tabCoord.SetTab(p);
            if (p == 1) f.Grid2.SetRow(2);
            EXPECT_TRUE(salva(f, std::string("ferro-") + c.tipo + "-" + pagine[p] + ".png")) << c.tipo << " " << p;
        }
        EXPECT_FALSE(f.picFerro.ops().empty()) << c.tipo;
        f.cmdAnnulla.click();
        f.SetTag("");
    }
}

TEST_F(DialoghiDesktop, StirrupDialogClosures) {
    StatoDialogoFerri& x = DialogoFerri;
    x.FeDlg_BloccoSin = x.FeDlg_BloccoCentr = x.FeDlg_BloccoDes = 1;
    x.FeDlg_OrBlocSin = 0;
    x.FeDlg_LblocSin = 100;
    x.FeDlg_FiBlocSin = 8;
    x.FeDlg_PasBlocSin = 10;
    x.FeDlg_BracBlocSin = 2;
    x.FeDlg_OrBlocCentr = 100;
    x.FeDlg_LblocCentr = 300;
    x.FeDlg_FiBlocCentr = 8;
    x.FeDlg_PasBlocCentr = 20;
    x.FeDlg_BracBlocCentr = 2;
    x.FeDlg_OrBlocDes = 400;
    x.FeDlg_LblocDes = 100;
    x.FeDlg_FiBlocDes = 8;
    x.FeDlg_PasBlocDes = 10;
    x.FeDlg_BracBlocDes = 2;
    x.FeDlg_LancStaf = 10;
    x.FeDlg_FontNamePos = x.FeDlg_FontNameFi = x.FeDlg_FontNameQuo = x.FeDlg_FontNameStaf = "Arial";
    x.FeDlg_FontSizePos = x.FeDlg_FontSizeFi = x.FeDlg_FontSizeQuo = x.FeDlg_FontSizeStaf = 8;
    FrmFerriStaf& f = frmFerriStaf();
    f.SetCaption("Armatura Staffe - Campata 2");
    f.Frm1Bloc.SetVisible(false);
    f.Frm3Bloc.SetVisible(true);
    x.FeDlg_ChiusuraStaffa = 135;
    f.Show();
    attendi(200);
    EXPECT_TRUE(salva(f, "staffe-blocchi.png"));
    f.cmdAnnulla.click();
    for (auto [codice, nome] : {std::pair{135, "45"}, std::pair{180, "uncino"}, std::pair{90, "cappello"}}) {
        x.FeDlg_ChiusuraStaffa = codice;
        f.Show();
        f.tabCoord.SetTab(1);
        EXPECT_FALSE(f.PicStaffa.ops().empty()) << codice;
        EXPECT_TRUE(salva(f, std::string("staffe-chiusura-") + nome + ".png")) << codice;
        f.cmdAnnulla.click();
    }
}

// The desktop's font and colour choosers answer the common dialog: what the user picks comes
// back, a cancelled chooser gives false (or the cancel error) and changes nothing.
TEST_F(DialoghiDesktop, FontAndColourChoosers) {
    platform::Form f("frmProva");
    platform::CommonDialog cd(f, "CommonDialog1");
    auto quando_aperto = [](std::function<void(QWidget*)> azione) {
        QTimer::singleShot(300, [azione] {
            if (QWidget* w = QApplication::activeModalWidget()) azione(w);
        });
    };
    cd.SetFontName("DejaVu Sans");
    cd.SetFontSize(9);
    quando_aperto([](QWidget* w) {
        auto* d = qobject_cast<QFontDialog*>(w);
        ASSERT_NE(d, nullptr);
        QFont font("DejaVu Sans");
        font.setPointSizeF(11);
        font.setBold(true);
        d->setCurrentFont(font);
        d->accept();
    });
    EXPECT_TRUE(cd.ShowFont());
    EXPECT_EQ(cd.FontSize(), 11);
    EXPECT_TRUE(cd.FontBold());
    EXPECT_FALSE(cd.FontName().empty());
    cd.SetColorValue(0x00FF00);
    quando_aperto([](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->currentColor(), QColor(0, 255, 0));
        d->setCurrentColor(QColor(255, 0, 0));
        d->accept();
    });
    EXPECT_TRUE(cd.ShowColor());
    EXPECT_EQ(cd.ColorValue(), 0x0000FFu);
    quando_aperto([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    cd.SetCancelError(true);
    EXPECT_THROW(cd.ShowColor(), platform::DialogCancelled);
    EXPECT_EQ(cd.ColorValue(), 0x0000FFu);
}

}  // namespace
}  // namespace dunor
