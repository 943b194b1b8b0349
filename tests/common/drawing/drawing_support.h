#pragma once
// Helpers of the drawing tests: a fresh drawing state with the paths of the test's own root,
// a calculation window that draws what the test says, the lines an op list holds, and the DXF
// as an independent reader (ezdxf) sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/drawing/finestra_disegno.h"
#include "platform/draw/surface.h"
#include "platform/headless/headless_backend.h"

namespace platform {
void PrintTo(const LineOp& o, std::ostream* os);
void PrintTo(const CircleOp& o, std::ostream* os);
}  // namespace platform

namespace drawing_test {

// The settings folder "C:\Dunor\" of the test's root, made.
std::filesystem::path settings_folder();

// Every test starts from a program just started, with the shipped stroke font, the settings
// and working folders ("\Doc" made) inside its own root, the project "trave", and a headless
// user interface that accepts OK-only messages.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Back to a program just started, with the test's paths.
    static void azzera_stato();
    platform::HeadlessBackend ui;
};

// A calculation window of the given proportions whose drawing is `disegno`.
struct FinestraProva : dunor::FinestraDisegno {
    double larghezza = 4, altezza = 3;
    std::function<void()> disegno;
    int disegni = 0;
    double LarghezzaInterna() const override { return larghezza; }
    double AltezzaInterna() const override { return altezza; }
    void Esegui_Dis_e_Dxf() override {
        ++disegni;
        if (disegno) disegno();
    }
};

// The window a fit gives a box (view coordinates, Y down) on a picture of W x H pixels: the box
// centred at one scale across and down, 10 pixels clear of the nearer edges (a tenth of the least
// side at most).
struct VistaAttesa {
    double x1, y1, x2, y2;
};
inline VistaAttesa VistaAdattata(double xmin, double ymin, double xmax, double ymax, double W, double H) {
    const double m = std::min(10.0, std::min(W, H) / 10);
    const double u = std::max((xmax - xmin) / (W - 2 * m), (ymax - ymin) / (H - 2 * m));
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    return {cx - W * u / 2, cy - H * u / 2, cx + W * u / 2, cy + H * u / 2};
}

struct Segmento {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    platform::Color color = 0;
    bool operator==(const Segmento&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Segmento& s);

// The lines and the circles/arcs of an op list, in order, coordinates as drawn.
std::vector<Segmento> linee(const std::vector<platform::DrawOp>& ops);
std::vector<platform::CircleOp> cerchi(const std::vector<platform::DrawOp>& ops);

// ezdxf's reading of a DXF file (tests/common/drawing/leggi_dxf.py): one line an entity. The
// reader must take the file without an error; `ok` is false (and `errors` says why) otherwise,
// also when ezdxf is not installed.
struct LetturaDxf {
    bool ok = false;
    std::vector<std::string> entities;
    std::string errors;
};
LetturaDxf leggi_dxf(const std::filesystem::path& path);

// The lines of a text file without their CR LF ends.
std::vector<std::string> righe(const std::string& bytes);

// The first page of a PDF rasterized by pdftoppm (poppler-utils); empty when that fails.
platform::Image pdf_pagina(const std::filesystem::path& pdf, int dots_per_inch);

// Where a test leaves pictures for a person to look at: $DUNOR_TEST_PICTURES when set, else
// the test's own root (kept when the test fails).
std::filesystem::path cartella_immagini();

// Runs `f` with the working folder's "\Doc" (under `lavori`) replaced by a file of that name,
// so that no print's PDF nor DXF can be written there, then makes the folder again (empty).
template <class F>
void senza_cartella_doc(const std::filesystem::path& lavori, F f) {
    const std::filesystem::path doc = lavori / "Doc";
    std::filesystem::remove_all(doc);
    { std::ofstream(doc) << "non una cartella"; }
    f();
    std::filesystem::remove(doc);
    std::filesystem::create_directories(doc);
}

// Whether the segment from (x1, y1) to (x2, y2) passes through the inside of the box
// bx1..bx2, by1..by2 (Liang–Barsky clipping); touching an edge is not passing.
inline bool AttraversaRiquadro(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2,
                               double by2) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - bx1, bx2 - x1, y1 - by1, by2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
    }
    return t1 - t0 > 1e-9;
}

}  // namespace drawing_test
