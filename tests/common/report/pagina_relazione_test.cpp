#include "common/report/pagina_relazione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/report/stato_relazione.h"
#include "common/report/tabella_rtf.h"
#include "common/report/testo_relazione.h"
#include "tests/common/report/finestra_relazione.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using platform::PageGeometry;
using platform::PageSetup;
using platform::PrintedPage;
using platform::Printer;

class PaginaRelazioneTest : public ::testing::Test, public testing::ConFinestra {
protected:
    void SetUp() override { AzzeraStatoProgramma(); }
};

// A window in twips and 40 units to 567 twips: A = 15700 twips wide, 700 units high inside.
TEST_F(PaginaRelazioneTest, ReportBoxAndRulersInTheWindow) {
    const double c = 40.0 / 567.0;
    const double left = 680 * c / 2 + (15700 - 11400) / 2.0 / 15;  // 23.98 + 143.33
    const ReportLayout d = report_layout(15700, 700);
    EXPECT_NEAR(d.RTBox.Left, left, 1e-9);
    EXPECT_NEAR(d.RTBox.Top, 40, 1e-9);
    EXPECT_EQ(d.RTBox.Width, 760);
    EXPECT_NEAR(d.RTBox.Height, 660, 1e-9);
    EXPECT_NEAR(d.PicTop.Left, left, 1e-9);
    EXPECT_EQ(d.PicTop.Top, 0);
    EXPECT_EQ(d.PicTop.Width, 760);
    EXPECT_NEAR(d.PicTop.Height, 40, 1e-9);
    EXPECT_NEAR(d.PicLef.Width, 680 * c, 1e-9);
    EXPECT_NEAR(d.PicLef.Left, left - 680 * c, 1e-9);
    EXPECT_EQ(d.PicLef.Top, 0);
    EXPECT_NEAR(d.PicLef.Height, 700, 1e-9);
}

// A window dragged lower than the top ruler: a negative height would make the control refuse
// the move with an error; the box gets no height and the left ruler stops at the top ruler.
TEST_F(PaginaRelazioneTest, LowWindowGivesTheBoxNoHeight) {
    const ReportLayout d = report_layout(6000, 25);
    EXPECT_EQ(d.RTBox.Height, 0);
    EXPECT_NEAR(d.PicLef.Height, 40, 1e-9);
}

// A window of 15700 twips in the windows' scale of 40 units to 567 twips: in twips the box
// stands one top ruler (567) down and 760 units (10773 twips) wide, centred on the window and
// moved right by half the left ruler; the rulers are 680 and 567 twips.
TEST_F(PaginaRelazioneTest, DisponiRelazioneMovesTheThreeControls) {
    w.Move(0, 0, 15700, 11400);
    const double alta = w.client_height_twips();
    w.Scale(0, 0, w.client_width_twips() * 40 / 567, alta * 40 / 567);
    DisponiRelazione(w);
    const double sinistra = 340 + (15700 - 11400) / 2.0 / 15 * 567 / 40;
    struct Atteso {
        const platform::Control& c;
        double left, top, width, height;
    } attesi[] = {
        {w.RTBox, sinistra, 567, 10773, alta - 567},
        {w.PicTop, sinistra, 0, 10773, 567},
        {w.PicLef, sinistra - 680, 0, 680, alta},
    };
    for (const Atteso& a : attesi) {
        EXPECT_NEAR(a.c.left_twips(), a.left, 1e-6) << a.c.Name();
        EXPECT_NEAR(a.c.top_twips(), a.top, 1e-6) << a.c.Name();
        EXPECT_NEAR(a.c.width_twips(), a.width, 1e-6) << a.c.Name();
        EXPECT_NEAR(a.c.height_twips(), a.height, 1e-6) << a.c.Name();
    }
    // made lower than the ruler, the window keeps its box with no height instead of failing
    w.Scale(0, 0, w.client_width_twips() * 40 / 567, 20);
    EXPECT_NO_THROW(DisponiRelazione(w));
    EXPECT_EQ(w.RTBox.height_twips(), 0);
}

// A print target that keeps the pages and hands them to the PDF writer (or not, for a device
// with printable offsets of its own).
class Cattura : public platform::PrintTarget {
public:
    explicit Cattura(std::vector<PrintedPage>& pages, double offset_x = 0, double offset_y = 0)
        : pages_(pages), ox_(offset_x), oy_(offset_y) {}
    PageGeometry geometry(const PageSetup& setup) const override {
        PageGeometry g = pdf_.geometry(setup);
        g.offset_x = ox_;
        g.offset_y = oy_;
        g.printable_width -= 2 * ox_;
        g.printable_height -= 2 * oy_;
        return g;
    }
    std::string print(const std::vector<PrintedPage>& pages, const platform::PrintJob& job) override {
        pages_ = pages;
        return ox_ == 0 && oy_ == 0 ? pdf_.print(pages, job) : "device";
    }

private:
    std::vector<PrintedPage>& pages_;
    platform::PdfTarget pdf_;
    double ox_, oy_;
};

// A4 (11900 × 16840 twips) on a device whose printable area starts 300 and 200 twips inside.
TEST_F(PaginaRelazioneTest, PrintableLineWidthAndPageHeight) {
    std::vector<PrintedPage> pagine;
    Printer p(std::make_unique<Cattura>(pagine, 300, 200), testing::temp_root().string());
    p.set_scale_mode(platform::ScaleMode::Pixels);
    std::int32_t larghezza = 0, altezza = 0;
    ImpostaStampanteRTF(p, 170, 170, 142, 213, larghezza, altezza);
    EXPECT_EQ(p.scale_mode(), platform::ScaleMode::Twips);
    // The sheet less the margins, the device's offsets not subtracted: the width StampaRTF lays
    // the lines in. The printable area less the margins was 600 twips short of it, so the box
    // wrapped its lines narrower than the page.
    EXPECT_EQ(larghezza, 11900 - 340);
    EXPECT_EQ(altezza, 16840 - 355);
    p.set_orientation(platform::Orientation::Landscape);
    ImpostaStampanteRTF(p, 170, 170, 142, 213, larghezza, altezza);
    EXPECT_EQ(larghezza, 16840 - 340);
    EXPECT_EQ(altezza, 11900 - 355);
}

// The line width given for the box is the width the print lays each line in.
TEST_F(PaginaRelazioneTest, LineWidthIsTheWidthOfThePrintedLines) {
    std::vector<PrintedPage> pagine;
    Printer p(std::make_unique<Cattura>(pagine, 300, 200), testing::temp_root().string());
    std::int32_t larghezza = 0, altezza = 0;
    ImpostaStampanteRTF(p, 1134, 1134, 1000, 1000, larghezza, altezza);
    // Words up to the line width and then one longer than the room left: the page breaks the
    // line before that word, and the words before it reach to within a word of the line width.
    w.RTBox.SetSelFontName("Verdana");
    w.RTBox.SetSelFontSize(10);
    std::string riga;
    p.set_font({"Verdana", 10});
    while (p.text_width(riga + " parola") <= larghezza) riga += " parola";
    w.RTBox.SetSelText(riga.substr(1) + " parolona");
    StampaRTF(w.RTBox, p, 1134, 1000, 1134, 1000);
    ASSERT_EQ(pagine.size(), 1u);
    std::vector<const platform::TextOp*> testi;
    for (const auto& op : pagine[0].ops)
        if (const auto* t = std::get_if<platform::TextOp>(&op)) testi.push_back(t);
    ASSERT_FALSE(testi.empty());
    double primo_y = testi[0]->y, destra = 0;
    bool a_capo = false;
    for (const auto* t : testi) {
        if (t->y != primo_y) {
            a_capo = true;
            EXPECT_EQ(t->text, "parolona") << "only the last word goes to the next line";
        } else {
            destra = std::max(destra, t->x + p.text_width(t->text));
        }
    }
    EXPECT_TRUE(a_capo);
    // On the page: from the left margin (less the device's offset) to at most the line width on.
    EXPECT_GT(destra, (1134 - 300) + larghezza - p.text_width(" parola"));
    EXPECT_LE(destra, (1134 - 300) + larghezza + 0.5);
}

int pdf_pages(const std::string& path) {
    std::FILE* f = ::popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r");
    if (!f) return -1;
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) out += buf;
    ::pclose(f);
    const std::size_t p = out.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(out.substr(p + 6));
}

// The report's lines as the printer sets Verdana 10: the line height of the page layout.
double line_height(Printer& p) {
    p.set_scale_mode(platform::ScaleMode::Twips);
    p.set_font({"Verdana", 10});
    return p.text_height("X");
}

void riga(platform::RichTextBox& box, int n) {
    box.SetSelText("Riga " + std::to_string(n) + "\r\n");
}

// A long report printed inside the margins: the pages hold as many lines as fit between the top
// and the bottom margin, no text reaches into a margin, and the PDF has the pages counted.
TEST_F(PaginaRelazioneTest, LongReportPrintsPageByPageInsideTheMargins) {
    struct Margini {
        int left, top, right, bottom;
    };
    for (const Margini m : {Margini{1134, 1134, 1134, 1417}, Margini{1134, 4000, 1134, 5000}}) {
        const std::string nome = "margini " + std::to_string(m.top) + "-" + std::to_string(m.bottom);
        platform::RichTextBox& box = w.RTBox;
        box.SetText("");
        box.SetSelFontName("Verdana");
        box.SetSelFontSize(10);
        const int righe = 300;
        for (int n = 1; n <= righe; ++n) riga(box, n);

        std::vector<PrintedPage> pagine;
        const fs::path cartella = testing::temp_root() / nome;
        fs::create_directories(cartella);
        Printer p(std::make_unique<Cattura>(pagine), cartella.string());
        p.set_document_name("Relazione");
        const double h = line_height(p);
        const double utile = p.sheet_height_twips() - m.top - m.bottom;
        const int per_pagina = static_cast<int>(std::floor((utile + 0.5) / h));
        // 300 lines and the empty paragraph after the last break
        const int attese = (righe + 1 + per_pagina - 1) / per_pagina;

        StampaRTF(box, p, m.left, m.top, m.right, m.bottom);
        ASSERT_EQ(static_cast<int>(pagine.size()), attese) << nome << ", " << per_pagina << " lines a page";
        EXPECT_EQ(pdf_pages((cartella / "Relazione.pdf").string()), attese) << nome;
        for (std::size_t k = 0; k < pagine.size(); ++k) {
            int testi = 0;
            double primo = 1e9, ultimo = 0;
            for (const auto& op : pagine[k].ops) {
                const auto* t = std::get_if<platform::TextOp>(&op);
                if (!t) continue;
                ++testi;
                primo = std::min(primo, t->y);
                ultimo = std::max(ultimo, t->y + h);
                EXPECT_NEAR(t->x, m.left, 0.5) << nome << ", page " << k + 1 << ": " << t->text;
            }
            EXPECT_EQ(testi, k + 1 < pagine.size() ? per_pagina : righe - per_pagina * static_cast<int>(k))
                << nome << ", page " << k + 1;
            EXPECT_NEAR(primo, m.top, 0.5) << nome << ", page " << k + 1;
            EXPECT_LE(ultimo, p.sheet_height_twips() - m.bottom + 0.5) << nome << ", page " << k + 1;
        }
    }
}

// On a device whose printable area starts inside the sheet, the margins still count from the
// paper's edges.
TEST_F(PaginaRelazioneTest, MarginsCountFromThePaperEdges) {
    w.RTBox.SetSelText("Relazione di calcolo");
    std::vector<PrintedPage> pagine;
    Printer p(std::make_unique<Cattura>(pagine, 300, 200), testing::temp_root().string());
    StampaRTF(w.RTBox, p, 1134, 1000, 1134, 1000);
    ASSERT_EQ(pagine.size(), 1u);
    const platform::TextOp* t = nullptr;
    for (const auto& op : pagine[0].ops)
        if ((t = std::get_if<platform::TextOp>(&op))) break;
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->x, 1134 - 300, 0.5);
    EXPECT_NEAR(t->y, 1000 - 200, 0.5);
}

TEST_F(PaginaRelazioneTest, MarginsThatLeaveNoRoomAreRefused) {
    w.RTBox.SetSelText("x");
    std::vector<PrintedPage> pagine;
    Printer p(std::make_unique<Cattura>(pagine), testing::temp_root().string());
    EXPECT_THROW(StampaRTF(w.RTBox, p, 6000, 500, 6000, 500), std::invalid_argument);
    EXPECT_TRUE(pagine.empty());
}

}  // namespace
}  // namespace dunor
