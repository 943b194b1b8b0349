#include "common/cantilevers/finestra/pagina_sbalzi.h"

#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_mouse.h"
#include "platform/ui/constants.h"
#include "platform/ui/controls.h"

namespace dunor {

void PreparaScrollPaginaSbalzi(platform::VScrollBar& v, platform::PictureBox& vista) {
    v.set_geometry_twips(0, 0, 255, 3000);
    v.SetMin(0);
    v.SetMax(100);
    v.SetSmallChange(5);
    v.SetLargeChange(25);
    v.SetVisible(false);
    v.GotFocus = [&vista] {
        if (vista.Visible()) vista.SetFocus();
    };
}

void PuntatorePiantaSbalzi(platform::Form& w, float X, float Y, double passo_sotto_centesimo) {
    auto* chk = dynamic_cast<platform::CheckBox*>(w.find("chkSnap"));
    auto* txt = dynamic_cast<platform::TextBox*>(w.find("txt_snap"));
    const bool spuntato = chk && chk->Value() == platform::vbChecked;
    const CursorePianta c = CursorePiantaDa(X, Y, txt ? txt->Text() : std::string(), spuntato, Mouse.XCursore,
                                            Mouse.YCursore, passo_sotto_centesimo);
    ScriviPannello(7, c.Pannello7);
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    if (c.SvuotaSnap && txt) txt->SetText("");
    Mouse.XCursore = c.XCursore;
    Mouse.YCursore = c.YCursore;
    Mouse.PassoSnap = c.PassoSnap;
}

std::string ScriviImmaginiPaginaSbalzi(const ContestoViste& c, const platform::PictureBox& PicArm1,
                                       const std::function<void(platform::Surface&)>& pianta,
                                       const platform::PictureBox& PicArm5, const platform::PictureBox& PicArm6) {
    if (c.CartellaImmagini.empty()) return "";
    std::string errore;
    const auto salva = [&](const platform::Surface& s, const std::string& suffisso) {
        const std::string file = c.Immagine(suffisso);
        std::string perche;
        if (!s.save_bmp(file, &perche) && errore.empty()) errore = "Impossibile salvare l'immagine: " + file + ".";
    };
    platform::Surface p(PicArm1.width_pixels(), PicArm1.height_pixels());
    pianta(p);
    salva(p, "_Pianta.bmp");
    salva(PicArm5, "_FerSba.bmp");
    salva(PicArm6, "_FerTra.bmp");
    return errore;
}

}  // namespace dunor
