#pragma once
// The three-span slab with both cantilevers run with automatic bars, and the bar editor's
// controls as the user works them: the pointer over PicArm6 in drawing units (Y upwards),
// presses, drags, double clicks, the palette's press and release, the snap box.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"

namespace dunor::testing {

class EditorSolaioUtente : public SolaioTreCampate {
protected:
    void SetUp() override {
        SolaioTreCampate::SetUp();
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr);
        ASSERT_TRUE(w().armatura().Pronta());
        ASSERT_NE(w().armatura().editor_mouse(), nullptr);
    }
    const SolaioArmature& s() { return w().armatura().solaio_armatura(); }
    EditorSolaio& e() { return w().armatura().editor(); }
    // The pointer at (x, y) of the editor in drawing units (Y upwards).
    void muovi(double x, double y, int tasti = 0) {
        w().PicArm6.mouse_move(tasti, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void premi(double x, double y, int tasto = platform::vbLeftButton) {
        muovi(x, y);
        w().PicArm6.mouse_down(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void rilascia(double x, double y, int tasto = platform::vbLeftButton) {
        w().PicArm6.mouse_up(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void trascina(double x0, double y0, double x1, double y1) {
        premi(x0, y0);
        muovi((x0 + x1) / 2, (y0 + y1) / 2, platform::vbLeftButton);
        muovi(x1, y1, platform::vbLeftButton);
        rilascia(x1, y1);
        w().PicArm6.Click();
    }
    void doppio_clic(double x, double y) {
        muovi(x, y);
        w().PicArm6.double_click_at(static_cast<float>(x), static_cast<float>(-y));
    }
    // A press on the palette at (x, y) twips from its corner, and its release.
    void premi_palette(double x, double y) {
        auto& p = w().Toolbar1;
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x / p.event_unit_twips_x()),
                     static_cast<float>(y / p.event_unit_twips_y()));
    }
    void rilascia_palette() { w().Toolbar1.mouse_up(platform::vbLeftButton, 0, 0, 0); }
    void snap(bool si, const std::string& passo) {
        if ((w().chkSnap.Value() == platform::vbChecked) != si) w().chkSnap.click();
        w().Txt_Snap.SetText(passo);
    }
    static std::vector<double> X(int i) {
        std::vector<double> v;
        for (int k = 1; k <= Armature.Ferri.NumVertici(i); ++k) v.push_back(Armature.Ferri.XVertice(i, k));
        return v;
    }
};

}  // namespace dunor::testing
