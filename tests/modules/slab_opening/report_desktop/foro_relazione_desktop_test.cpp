// The slab opening's report on the desktop: the window's run by limit states with concrete rim
// beams and by allowable stresses with steel profiles, each report written into the window's
// report box with the diagrams' pictures and shown as the report view shows a saved report
// (docs/slab_opening/foro-relazione-*.png).
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>

#include "app/comandi_vista.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/materials/stato_materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/drawings/foro_diagrammi.h"
#include "modules/slab_opening/report/foro_relazione.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/draw/surface.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// The bars of the run, one row a bar of each face, and the four stirrup blocks: the editor's
// tables as the report reads them.
void Ferri(const dunor::RisultatiForo& r) {
    dunor::StatoArmature& a = dunor::Armature;
    a = dunor::StatoArmature{};
    a.Ferri.Dimensiona(100, 6);
    a.Staffe.Dimensiona(10);
    int i = 0;
    for (const dunor::TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des})
        for (const auto& [n, fi] : {std::pair{t->NumFerriSup, 12}, std::pair{t->NumFerriInf, 16}})
            for (int k = 0; k < n; ++k) {
                ++i;
                a.Ferri.TipoFerro(i) = "dir_inf";
                a.Ferri.NumPosizione(i) = i;
                a.Ferri.NumFerriGruppo(i) = 1;
                a.Ferri.Diametro(i) = fi;
                a.Ferri.TestoFerro(i) = "1\xC3\xB8" + std::to_string(fi) + "   L=" + std::to_string(190);
            }
    a.NumFerri = i;
    for (int b = 1; b <= 4; ++b) {
        a.Staffe.FiBloc(b) = 8, a.Staffe.BracBloc(b) = 2, a.Staffe.Lbloc(b) = 160, a.Staffe.PasBloc(b) = 15;
        a.Staffe.LunghezzaStaffa(b) = 98;
    }
    a.NumStaffe = 4;
}

// The report of the window's last run in its box, shown, the caret at `da` so that the view
// shows that part.
bool Relazione(dunor::Foro& f, const std::string& acciaio, const std::string& da, const char* immagine,
               QWidget* finestra) {
    const dunor::RisultatiForo* r = f.Risultati();
    if (!r) return false;
    Ferri(*r);
    // The diagrams' pictures from the views of the run.
    const dunor::ContestoViste cv = dunor::ContestoVisteCorrente();
    Surface s(760, 370);
    dunor::Vista_CarichiDiagrammi(s, *r, cv);
    for (dunor::VistaForo v : {dunor::VistaForo::TraveAB, dunor::VistaForo::TraveDC, dunor::VistaForo::TraveDA,
                               dunor::VistaForo::TraveCB}) {
        Surface t(420, 310);
        dunor::Vista_DiagrammiTrave(t, *r, v, cv);
    }
    // The report box and its rulers in their place before the report is written into them (its
    // lines wrap at the box's width); the layout is in the window's pixels.
    const dunor::ReportLayout l = dunor::report_layout(f.Width(), f.client_height_twips() / 15);
    for (const auto& [k, q] : {std::pair<Control*, dunor::ReportRect>{&f.RTBox, l.RTBox}, {&f.PicTop, l.PicTop},
                               {&f.PicLef, l.PicLef}})
        k->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    dunor::ContestoRelazioneForo c;
    static_cast<dunor::CorniceRelazione&>(c) = dunor::CorniceImpostazioni(dunor::kModuloForo);
    c.Dati = &f.dati();
    c.Risultati = r;
    c.Armature = &dunor::Armature;
    c.MaterialiProgetto = dunor::MaterialiForo(f.dati(), dunor::Materiali);
    c.TestoAcciaio = f.Combo1.Text();
    c.TestoClasseFe = acciaio;
    c.PesoTotaleFerri = 410;
    c.Righello = &f.PicLef;
    const dunor::EsitoRelazione e = dunor::CreaRelazioneForo(f.RTBox, c);
    EXPECT_TRUE(e.Salvata);
    // Every picture is there: the run saved the reinforcement editor's plan too.
    EXPECT_TRUE(e.ImmaginiMancanti.empty()) << e.ImmaginiMancanti.front();
    if (!e.Salvata) return false;
    dunor::Percorsi.FileRelazione = e.FileRelazione;
    f.SSTab1.SetVisible(false);
    dunor::PreparaRelazione();
    pump(300);
    const std::string testo = f.RTBox.Text();
    const auto p = testo.find(da);
    EXPECT_NE(p, std::string::npos) << da;
    long n = 0;
    for (std::size_t i = 0; i < p && i < testo.size(); ++i)
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80) ++n;
    // Near the end first, then back: the part asked for stands at the view's top.
    f.RTBox.SetSelStart(static_cast<int>(f.RTBox.Text().size()));
    pump(100);
    f.RTBox.SetSelStart(static_cast<int>(n));
    f.RTBox.SetSelLength(0);
    pump(300);
    EXPECT_GE(qt_widget(f.RTBox)->width(), 700);
    return testing::save_screenshot(finestra, immagine);
}

TEST(DesktopForo, LaRelazioneInCaEConProfilati) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        ASSERT_NE(aperta, nullptr);
        auto& f = *aperta;
        QWidget* finestra = qt_window(main);
        // Limit states, concrete rim beams of fixed width, the three stiffness kinds.
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(50);
        f.chkPersonalizza.SetValue(vbChecked);
        for (CheckBox* k : {&f.chkRigFle, &f.chkRigTag, &f.chkRigAss}) k->SetValue(vbChecked);
        pump(50);
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000))
            << (messaggi.empty() ? "" : messaggi.back());
        // The run ends on the reinforcement view: back to the input, as a user closes it.
        auto& barra = main.control<Toolbar>("BarraStrum");
        const auto ai_dati = [&] {
            pump(200);
            testing::click(qt_toolbar_button(barra, 29));
            return wait_until([&] { return qt_widget(f.SSTab1)->isVisible(); }, 5000);
        };
        ASSERT_TRUE(ai_dati());
        messaggi.clear();
        EXPECT_TRUE(Relazione(f, "", "2.  SOLLECITAZIONI E ARMATURE", "foro-relazione-ca.png", finestra));
        EXPECT_TRUE(Relazione(f, "", "3.  VERIFICA RIGIDEZZA DEL SOLAIO", "foro-relazione-rigidezza.png", finestra));
        // Allowable stresses, steel profiles.
        f.SSTab1.SetVisible(true);
        f.RTBox.SetVisible(false);
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(50);
        f.OpzMateriale2.SetValue(true);
        pump(50);
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr && f.dati().MaterialeAcciaio == 1; }, 20000))
            << (messaggi.empty() ? "" : messaggi.back());
        ASSERT_TRUE(ai_dati());
        messaggi.clear();
        EXPECT_TRUE(Relazione(f, f.cmbClasseFe.Text(), "2.  SOLLECITAZIONI E ARMATURE", "foro-relazione-acciaio.png",
                              finestra));
        EXPECT_NE(f.RTBox.Text().find("Profilato\t "), std::string::npos);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        // The tables the report read saved: nothing is left to ask about at the end.
        EXPECT_TRUE(f.SalvaArmatura());
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
