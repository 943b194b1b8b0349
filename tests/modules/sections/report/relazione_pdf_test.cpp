// The three limit-state reports of the 30 × 50 section as another program reads them:
// LibreOffice turns each RTF into a PDF and poppler reads its text back; the pages are rendered
// to PNG into $DUNOR_SCREENSHOTS_DIR when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/report/relazione_da_verifiche.h"
#include "tests/modules/sections/report/relazione_prova.h"
#include "tests/modules/sections/report/legno_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

// A Symbol-font code (U+F020..U+F0FF) in the PDF's text: the letter was drawn with the font's
// own codes, which LibreOffice names in the private-use block, and which another program's text
// (and a copy from the PDF) shows as nothing. The report writes those runs as the Greek letters
// themselves.
bool codice_simbolo(const std::string& t) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (static_cast<unsigned char>(t[i]) == 0xEF && static_cast<unsigned char>(t[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(t[i + 1]) <= 0x83)
            return true;
    return false;
}

std::string testo_pdf(const std::filesystem::path& lavori, const EsitoRelazioneSezione& e, const std::string& nome) {
    const std::filesystem::path rtf = rt::map_path(e.File);
    const std::filesystem::path uscita = lavori / nome;
    std::filesystem::create_directories(uscita);
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, uscita);
    EXPECT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = uscita / "prova.pdf";
    // LibreOffice exits 0 also when it fails: the file must be there.
    if (!std::filesystem::exists(pdf)) {
        ADD_FAILURE() << conversione.uscita;
        return "";
    }
    EXPECT_EQ(comando("pdfinfo '" + pdf.string() + "'", lavori / "pdfinfo.txt"), 0);
    EXPECT_NE(leggi_file(lavori / "pdfinfo.txt").find(" x 841.89 pts (A4)"), std::string::npos)
        << nome << ": " << leggi_file(lavori / "pdfinfo.txt");
    EXPECT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(comando("pdftoppm -r 80 -png '" + pdf.string() + "' '" + (std::filesystem::path(dir) / nome).string() +
                              "'",
                          lavori / "ppm.txt"),
                  0);
    }
    const std::string testo = leggi_file(lavori / "testo.txt");
    EXPECT_FALSE(codice_simbolo(testo)) << nome << ":\n" << testo;
    return testo;
}


void in_ordine(const std::string& t, const std::vector<std::string>& attesi) {
    std::size_t at = 0;
    for (const std::string& a : attesi) {
        const std::size_t q = t.find(a, at);
        ASSERT_NE(q, std::string::npos) << "\"" << a << "\" not found in order in:\n" << t;
        at = q + a.size();
    }
}

class RelazionePdfSezione : public RelazioneSezione {
protected:
    // The section drawn as the window saves it: the outline and the bars, 150 and 40 pixels
    // of margin, 0.2 cm a pixel.
    void disegno() {
        const DimensioniImmagine dim = DimensioniImmagineRelazione(0, 30, 0, 50, 0.2);
        platform::Image img(dim.Larghezza, dim.Altezza, 0xFFFFFFFFu);
        auto px = [&](double x, double y, std::uint32_t c) {
            const int i = static_cast<int>(std::lround(kMargineImgX + x / 0.2));
            const int j = static_cast<int>(std::lround(kMargineImgY + (50 - y) / 0.2));
            if (i >= 0 && j >= 0 && i < dim.Larghezza && j < dim.Altezza) img.set_pixel(i, j, c);
        };
        for (double t = 0; t <= 50; t += 0.05) {
            px(0, t, 0xFF000000u);
            px(30, t, 0xFF000000u);
        }
        for (double t = 0; t <= 30; t += 0.05) {
            px(t, 0, 0xFF000000u);
            px(t, 50, 0xFF000000u);
        }
        for (const auto* v : {&d.FerriSup, &d.FerriInf})
            for (const BarraRelazione& b : *v)
                for (double a = -0.8; a <= 0.8; a += 0.05)
                    for (double c = -0.8; c <= 0.8; c += 0.05)
                        if (a * a + c * c <= 0.64) px(b.X + a, b.Y + c, 0xFFFF0000u);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "prova.bmp").string()));
        platform::Image dom(300, 300, 0xFFFFFFFFu);
        for (int k = 0; k < 300; ++k) {
            dom.set_pixel(k, 150, 0xFF000000u);
            dom.set_pixel(150, k, 0xFF000000u);
            const double a = k * 6.2832 / 300;
            dom.set_pixel(static_cast<int>(150 + 120 * std::cos(a)), static_cast<int>(150 + 90 * std::sin(a)),
                          0xFF0000FFu);
        }
        ASSERT_TRUE(dom.save_bmp((lavori / "Img" / "prova_Dominio.bmp").string()));
    }

    std::string pdf(const EsitoRelazioneSezione& e, const std::string& nome) { return testo_pdf(lavori, e, nome); }
};

TEST_F(RelazionePdfSezione, ThreeReportsReadBackInOrder) {
    // The section afresh, with the header, the vertex list and the domain asked for.
    auto nuovo = [&] {
        d = {};
        SetUp();
        d.StampaIntest = 1;
        d.StampaCoordVer = 1;
        d.InserisciDominio = 1;
        d.Committente = "Comune di Prova";
        d.Intestazione = "Mario Rossi - via Roma 1, Milano";
    };
    nuovo();
    disegno();
    const std::vector<std::string> testa = {"Committente:",
                                            "Codice di calcolo:",
                                            "Posizione file:",
                                            "VERIFICA SEZIONE IN C.A.",
                                            "Normativa di riferimento:",
                                            "Tipo di sezione:",
                                            "Materiale:",
                                            "Metodo di verifica:",
                                            "DATI GEOMETRICI ED ELASTICI",
                                            " Coordinate della sezione",
                                            " Coordinate delle armature",
                                            "Classe del calcestruzzo",
                                            "Tipo di acciaio",
                                            "SOLLECITAZIONI E ARMATURE",
                                            "VERIFICHE"};
    auto con = [&](std::vector<std::string> v, std::initializer_list<const char*> coda) {
        for (const char* c : coda) v.push_back(c);
        v.push_back("Il Tecnico");
        return v;
    };
    {
        verifica(50000, 30000);  // outside the domain
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.NumNonVerificate, 3);
        const std::string t = pdf(e, "relazione-sezione-pressoflessione");
        in_ordine(t, con(testa, {"Verifica a presso-flessione", "Momento resistente ultimo", "Grado di sicurezza",
                                 "Dominio di resistenza M-N"}));
        EXPECT_NE(t.find("\xCF\x83" "c max"), std::string::npos) << "σ";  // real σ, not "s c max"
        EXPECT_NE(t.find("\xCE\xB5" "c sup"), std::string::npos) << "ε";
        EXPECT_NE(t.find("Inclinazione asse principale (\xCE\xB1"), std::string::npos) << "α";
        EXPECT_NE(t.find("Raggio principale d'inerzia (\xCF\x81"), std::string::npos) << "ρ";
        EXPECT_NE(t.find(rt::format_number(d.MomentoUltimo, "0")), std::string::npos);
        EXPECT_NE(t.find(rt::format_number(d.EpsSInf, "0.00000")), std::string::npos);  // a real strain, five decimals
        EXPECT_EQ(t.find("s c max"), std::string::npos);
    }
    {
        nuovo();
        d.TipoVerifica = "SLU_TagTor";
        d.Taglio = 18000;
        d.AreaStaffe = 1.01;
        d.PassoStaffe = 25;
        d.StaffeVerificate = false;
        d.VRsd = 12500;
        d.VRcd = 52000;
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.NumNonVerificate, 2);  // stirrup line and VRsd
        const std::string t = pdf(e, "relazione-sezione-taglio");
        in_ordine(t, con(testa, {"Verifica a Taglio", "Resistenza dell'armatura a taglio"}));
        EXPECT_NE(t.find("Area staffe (\xC3\xB8" "8 a 2 bracci)"), std::string::npos);
    }
    {
        nuovo();
        d.TipoVerifica = "SLE_Fessur";
        d.MomentoX = 9000;
        d.MomentoYEd = 900000;
        d.RiduzioneSpessore = 1;
        d.KSigCRara = 0.6;
        d.KSigCQP = 0.45;
        d.KSigS2 = 0.8;
        d.Aggressivita = "Ordinarie";
        d.NomeCombinazione = "quasi permanente";
        d.CombinazioneScelta = 0;
        d.SezioneFessurata = true;
        d.MomentoFessurazione = 412345;
        d.Wd = 0.21;
        d.WLim2 = 0.3;
        d.SigmaMax = 88.4;
        d.SigmaFerroMax = 2140;
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.NumNonVerificate, 0);
        const std::string t = pdf(e, "relazione-sezione-fessurazione");
        in_ordine(t, con(testa, {"Verifica a Fessurazione", "Momento di fessurazione", "Ampiezza delle fessure"}));
        EXPECT_NE(t.find("0,21 < 0,3"), std::string::npos);
        EXPECT_NE(t.find("88,4"), std::string::npos);
    }
}


// The allowable-stress report of the cracked rectangle in bending and shear, and two limit-state
// reports of a steel IPE 300 (compression with biaxial bending; bending with shear) from filled
// records, as LibreOffice reads them.
TEST_F(RelazionePdfSezione, AllowableStressAndSteelReportsReadBackInOrder) {
    d.StampaIntest = 1;
    d.Committente = "Comune di Prova";
    d.Intestazione = "Mario Rossi - via Roma 1, Milano";
    disegno();
    {
        sez::DatiVerificaTA v = rettangolo_fessurato("TA_FlesTag", 6000);
        sez::DatiTaglioTA tg;
        tg.Taglio = 9000;
        tg.ParzialeAttivo = true;
        tg.AreaStaffe = 1.01;
        tg.PassoStaffe = 20;
        tg.CopriferroSup = 4;
        tg.AreaFeInf = 3 * AreaFerro(16);
        tg.TauC0 = 6;
        tg.TauC1 = 18.28;
        tg.TauTorsione = 22.85;
        tg.SigmaFeAmm = 2600;
        tg.TipoAcciaio = "FeB44k";
        v.taglio = tg;
        const sez::EsitoVerificaTA r = sez::VerificaTA(v);
        ASSERT_TRUE(r.valido);
        RiempiVerificaTA(d, v, r);
        d.TipoVerifica = "TA_FlesTag";
        d.MomentoX = 6000;
        d.Taglio = 9000;
        d.AreaStaffe = 1.01;
        d.PassoStaffe = 20;
        d.Parziale = 1;
        d.ParzialeAbilitato = true;
        ammissibili_ca(d);
        d.ClasseCls = "Rck 300";
        d.TipoAcciaio = "FeB44k";
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_TA(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        // Every stress within its limit; the stirrups as the shear check found them.
        EXPECT_EQ(e.NumNonVerificate, d.StaffeVerificate ? 0 : 1);
        EXPECT_EQ(e.Messaggi.size(), d.StaffeVerificate ? 0u : 1u);
        const std::string t = pdf(e, "relazione-sezione-ta");
        in_ordine(t, {"Committente:", "VERIFICA SEZIONE IN C.A.", "Metodo di verifica:", "Tensioni Ammissibili",
                      "DATI GEOMETRICI ED ELASTICI", "Tensione principale ammissibile del cls", "SOLLECITAZIONI E ARMATURE",
                      "VERIFICHE", "Sezione parzializzata", "Tensione principale massima nel cls",
                      "Tensione tangenziale massima da taglio nel cls", "Tensione ideale", "Il Tecnico"});
        EXPECT_NE(t.find("\xCF\x83" "c max"), std::string::npos) << "σ";
        EXPECT_NE(t.find("\xCF\x84" "v max"), std::string::npos) << "τ";
        EXPECT_NE(t.find(rt::format_number(d.SigmaMax, "0.0")), std::string::npos);
        EXPECT_EQ(t.find("Normativa di riferimento"), std::string::npos);
    }
    auto acciaio = [&] {
        d = {};
        SetUp();
        acciaio_ipe300(d);
        d.StampaIntest = 1;
        d.Committente = "Comune di Prova";
        d.Intestazione = "Mario Rossi - via Roma 1, Milano";
        // The profile's picture: its outline at 0.1 cm a pixel.
        const DimensioniImmagine dim = DimensioniImmagineRelazione(0, 15, 0, 30, 0.1);
        platform::Image img(dim.Larghezza, dim.Altezza, 0xFFFFFFFFu);
        auto dentro = [](double x, double y) {
            return (y <= 1.07 || y >= 30 - 1.07) || (std::fabs(x - 7.5) <= 0.355);
        };
        for (int i = 0; i < dim.Larghezza; ++i)
            for (int j = 0; j < dim.Altezza; ++j) {
                const double x = (i - kMargineImgX) * 0.1, y = 30 - (j - kMargineImgY) * 0.1;
                if (x >= 0 && x <= 15 && y >= 0 && y <= 30 && dentro(x, y)) img.set_pixel(i, j, 0xFF808080u);
            }
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "prova.bmp").string()));
    };
    {
        acciaio();
        RisultatiAcciaioRelazione& a = d.Acciaio;
        d.TipoVerifica = "SLU_PresFles";
        d.SforzoNormale = 30000;
        a.SforzoNormaleEd = 30000;
        d.MomentoYEd = 600000;
        d.MomentoZEd = 80000;
        d.MomentoRisultante = std::hypot(600000.0, 80000.0);
        a.MNyRd = 1.2e6;
        a.MNzRd = 2.4e5;
        a.TermineMyBiax = 0.25;
        a.TermineMzBiax = 0.33 * 0.33;
        a.SommaBiax = a.TermineMyBiax + a.TermineMzBiax;
        a.LambdaY = 0.35;
        a.LambdaZ = 1.32;
        a.NcrY = 3.6e6;
        a.NcrZ = 2.6e5;
        a.ChiY = 0.95;
        a.ChiZ = 0.41;
        a.Loy = 400;
        a.Loz = 400;
        a.NbRd = 49400;
        a.LambdaLT = 0.81;
        a.ChiLT = 0.72;
        a.Mcr = 2.1e6;
        a.MbRd = 1.02e6;
        a.StabilitaVerificabile = true;
        a.MetodoStabilita = "Metodo A";
        a.MyeqEd = 5400;
        a.MzeqEd = 720;
        a.WResZ = 125.2;
        a.TermineNStab = 0.61;
        a.TermineMyStab = 0.45;
        a.TermineMyLTStab = 0.62;
        a.TermineMzStab = 0.2;
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.NumNonVerificate, 2);  // both conditions of method A above 1
        const std::string t = pdf(e, "relazione-sezione-acciaio-pressoflessione");
        in_ordine(t, {"VERIFICA SEZIONE OMOGENEA", "Classe dell'acciaio", "Classe sezione a compressione",
                      "Verifiche di resistenza", "- Compressione", "- Presso o tenso flessione biassiale",
                      "Verifiche di stabilit\xC3\xA0", "- Aste compresse", "- Travi inflesse",
                      "- Membrature inflesse e compresse", "- Stabilit\xC3\xA0 flesso-torsionale", "Il Tecnico"});
        EXPECT_NE(t.find("\xCE\xB3M0"), std::string::npos) << "γ";
        EXPECT_NE(t.find("\xCE\xBBLT"), std::string::npos) << "λ";
        EXPECT_NE(t.find("\xCE\xA7" "z"), std::string::npos) << "Χ";
    }
    {
        acciaio();
        d.TipoVerifica = "SLU_FlesTag";
        d.MomentoX = 10000;
        d.MomentoYEd = 1e6;
        d.MomentoRisultante = 1e6;
        d.Taglio = 0.7 * ipe300::kVcRd;
        d.SigmaMax = 1790;
        d.SigmaMin = -1790;
        d.TauDaTaglio = 1150;
        d.Acciaio.LambdaLT = 0.81;
        d.Acciaio.ChiLT = 0.72;
        d.Acciaio.Mcr = 2.1e6;
        d.Acciaio.MbRd = 0.95e6;  // below MEd: failed
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.NumNonVerificate, 1);
        const std::string t = pdf(e, "relazione-sezione-acciaio-flessione-taglio");
        in_ordine(t, {"Classe sezione a compressione", "Verifiche di resistenza", "- Flessione e Taglio",
                      "Resistenza convenzionale a flessione retta", "Verifiche di stabilit\xC3\xA0", "- Travi inflesse",
                      "- Pannelli d\xE2\x80\x99" "anima soggetti a taglio", "Il Tecnico"});
        EXPECT_NE(t.find("\xCF\x84max"), std::string::npos) << "τ";
    }
}

// The glulam 12 × 30 beam, checked by limit states at R30 on its two side faces, as another
// program reads its report.
class RelazionePdfLegno : public RelazioneLegno {};

TEST_F(RelazionePdfLegno, GlulamReportReadBackInOrder) {
    TraveLegno t;
    legno(t, {0, 2800, 0, 1500, 0});
    d.StampaIntest = 1;
    d.Committente = "Comune di Prova";
    // the section drawn as the window saves it: 150 and 40 pixels of margin, 0.1 cm a pixel
    const DimensioniImmagine dim = DimensioniImmagineRelazione(0, 12, 0, 30, 0.1);
    platform::Image img(dim.Larghezza, dim.Altezza, 0xFFFFFFFFu);
    for (int i = 0; i <= 120; ++i)
        for (int j : {0, 300}) img.set_pixel(kMargineImgX + i, kMargineImgY + j, 0xFF000000u);
    for (int j = 0; j <= 300; ++j)
        for (int i : {0, 120}) img.set_pixel(kMargineImgX + i, kMargineImgY + j, 0xFF000000u);
    ASSERT_TRUE(img.save_bmp((lavori / "Img" / "prova.bmp").string()));
    FinestraSezione f;
    const EsitoRelazioneSezione e = CreaFileRTF_Legno(f.RTBox, d);
    ASSERT_TRUE(e.Salvata);
    ASSERT_GT(e.NumNonVerificate, 0);
    const std::string s = testo_pdf(lavori, e, "relazione-legno");
    in_ordine(s, {"Committente:", "VERIFICA SEZIONE OMOGENEA", "Condizione di verifica:", "DATI GEOMETRICI ED ELASTICI",
                  "Tipo di legno", "SOLLECITAZIONI", "VERIFICHE DI RESISTENZA", "- Valori di calcolo delle tensioni",
                  "VERIFICHE DI STABILITA'", "- Instabilit\xC3\xA0 di trave", "VERIFICHE DI DEFORMABILITA'",
                  "VERIFICHE IN CONDIZIONE DI INCENDIO",
                  "Metodo della sezione efficace",  // the text layout drops the leading blank
                  "- Sezione efficace",
                  "Il Tecnico"});
    for (const char* testo : {"Verificato!", "Non verificato!", "\xE2\x89\xA4 1", "> 1",
                              "\xCF\x83" "m,y,d",  // σ
                              "\xCF\x84" "d",      // τ
                              "\xCE\xB3" "M",      // γ
                              "\xCE\xBB" "rel,m",  // λ
                              "\xCE\xB2" "o"})     // β
        EXPECT_NE(s.find(testo), std::string::npos) << testo << "\n" << s;
    EXPECT_EQ(s.find("s m,y,d"), std::string::npos);
}

}  // namespace
}  // namespace dunor::test
