#pragma once
// A corner cantilever run laid out and checked again, ready for its report: the working folder
// with "\Doc" and "\Img" and the plan picture, the report frame of a signed project, and the
// report box of a window; the lines of the box read back with their colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/corner_cantilever/reinforcement/sbalzo_ang_prova_armature.h"

namespace dunor::test {

struct FinestraRelazioneSbalzoAng : platform::Form {
    FinestraRelazioneSbalzoAng() : platform::Form("SbalzoAng") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

// The lines of the box whose text is not black.
inline std::vector<std::string> RigheColorate(platform::RichTextBox& b) {
    const std::string s = b.Text();
    std::vector<std::string> out;
    const auto caratteri = [&](std::size_t da, std::size_t a) {
        long n = 0;
        for (std::size_t i = da; i < a; ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
        return n;
    };
    long car = 0;  // characters of the box before position i, every byte of a line break one
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t fine = s.find_first_of("\r\n", i);
        if (fine == std::string::npos) fine = s.size();
        const long n = caratteri(i, fine);
        if (n > 0) {
            b.SetSelStart(car);
            b.SetSelLength(n);
            const std::optional<std::uint32_t> c = b.SelColor();
            if (!c || *c != 0) out.push_back(s.substr(i, fine - i));
        }
        car += n;
        i = fine;
        while (i < s.size() && (s[i] == '\r' || s[i] == '\n')) ++i, ++car;
    }
    return out;
}

class RelazioneSbalzoAngTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "Sbalzo d'angolo";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "Sbalzo.v1.sba";
        c.NomeFileBase = "Sbalzo.v1";
        c.Intestazione = "Ing. Rossi - Torino";
        c.Committente = "Condominio Aurora";
        c.StampaIntest = 1;
        c.TestoAcciaio = "B450C";
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        platform::Image img(80, 60, 0xFFFFFFFFu);
        for (int x = 0; x < 80; ++x) img.set_pixel(x, 30, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "Sbalzo.v1_Pianta.bmp").string()));
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    void esegui(int metodo) { esegui(prova::Angolo(metodo)); }
    void esegui(const DatiSbalzoAng& d) {
        corsa = prova::Corsa(d);
        corsa.Risultati.Costanti.ClasseCls = "C25/30";
        // The crack-width limits of the options (an aggressive-free environment).
        corsa.Risultati.Costanti.WLim1 = 0.4;
        corsa.Risultati.Costanti.WLim2 = 0.3;
        ricontrolla();
    }
    void ricontrolla() {
        v = RiEseguiCalcoliSbalzoAng(corsa.Armature, corsa.Risultati);
        ASSERT_TRUE(v.Riuscito);
        c.Dati = &corsa.Dati;
        c.Riverifica = &v;
        c.Armature = &corsa.Armature;
    }
    RelazioneSbalzoAng scrivi() { return CreaFileRTF_SbalzoAng(f.RTBox, c); }
    static std::string n(double x, const char* p) { return rt::format_number(x, p); }

    ContestoRelazioneSbalzoAng c;
    prova::CorsaSbalzoAng corsa;
    RiverificaSbalzoAng v;
    FinestraRelazioneSbalzoAng f;
    std::filesystem::path lavori;
};

}  // namespace dunor::test
