/*
 * Joins one ImGui context to a window: SDL events enter through the filter that Attach installs,
 * and Draw turns them into one interface frame over framebuffer 0. The rectangles collected while
 * Phase::DebugGui runs become the areas that presses are tested against until the next frame
 * replaces them. Font sizes seen for the first time are queued and loaded at the start of the
 * following Draw. Attach, Draw, Filter and the destructor each select the context first, because
 * ImGui's calls act on a global current one.
 */
#include "Engine/DebugGui/DebugGuiContext.h"

#include "Engine/Core/Log.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace varnel {
namespace {

constexpr const char* kShaderVersion = "#version 300 es";
constexpr const char* kFontFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
constexpr int kDefaultFontPixels = 16;
constexpr int kMinFontPixels = 6;
constexpr int kMaxFontPixels = 96;

void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.WindowRounding = 4;
    style.WindowBorderSize = 0;
    ImVec4* colors = style.Colors;
    colors[ImGuiCol_WindowBg].w = 0.8f;
    // Copied after the alpha is set, so title bars are as translucent as the body.
    colors[ImGuiCol_TitleBg] = colors[ImGuiCol_TitleBgActive] = colors[ImGuiCol_WindowBg];
    // Buttons hide what lies under them, as rows of a list over text must, in the colour they have over a box.
    const ImVec4 box = colors[ImGuiCol_WindowBg];
    // Each button colour is blended over the box colour by its own alpha, then made opaque: a
    // channel of 0.5 at alpha 0.4 over 0.1 becomes 0.1 + 0.4 * 0.4 = 0.26.
    for (const ImGuiCol button : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive}) {
        ImVec4& color = colors[button];
        const auto over = [&](float channel, float under) { return under + (channel - under) * color.w; };
        color = {over(color.x, box.x), over(color.y, box.y), over(color.z, box.z), 1};
    }
}

} // namespace

DebugGuiContext::DebugGuiContext() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Layout is the game's, not remembered between runs; the game owns the cursor.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    // Must follow StyleColorsDark, which overwrites the whole colour table.
    ApplyStyle();
    // Loaded here so that Font always has this size to fall back on.
    io.FontDefault = LoadFont(kDefaultFontPixels);
}

DebugGuiContext::~DebugGuiContext() {
    ImGui::SetCurrentContext(_context);
    if (_window) {
        // The filter captures this object and the window may live on, so it goes first. The
        // backends keep their state in the context and must shut down before it is destroyed.
        _window->SetEventFilter({});
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(_context);
}

void DebugGuiContext::Attach(Window& window) {
    if (_window) {
        Log::Error("The debug interface already draws into a window");
        return;
    }
    ImGui::SetCurrentContext(_context);
    _window = &window;
    ImGui_ImplSDL2_InitForOpenGL(window.NativeWindow(), window.NativeContext());
    ImGui_ImplOpenGL3_Init(kShaderVersion);
    window.SetEventFilter([this](const SDL_Event& event) { return Filter(event); });
}

void DebugGuiContext::Draw() {
    if (!_window)
        return;
    ImGui::SetCurrentContext(_context);
    // ImGui locks the font atlas from NewFrame until the frame ends, so fonts can only be added
    // here.
    LoadRequestedFonts();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Corrects what the SDL backend has just written, before ImGui::NewFrame reads it.
    CountInPixels();
    ImGui::NewFrame();

    _covers.clear();
    isPressUsed = false;
    _isInFrame = true;
    World::Run(Phase::DebugGui);
    _isInFrame = false;
    // A copy, so that Covers keeps answering from the last complete frame while the next one
    // refills _covers.
    _lastCovers = _covers;

    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool DebugGuiContext::Covers(Vec2 pixel) const {
    return std::ranges::any_of(_lastCovers, [pixel](const DebugGui::Rect& rect) { return rect.Contains(pixel); });
}

// An unknown size is queued, and the default font serves scaled: 32 gives the 16 pixel font at
// scale 2. Sizes are clamped first, so 200 and 96 share one entry.
DebugGuiContext::SizedFont DebugGuiContext::Font(int pixels) {
    pixels = std::clamp(pixels, kMinFontPixels, kMaxFontPixels);
    if (const auto found = _fonts.find(pixels); found != _fonts.end())
        return {found->second};
    _requestedFonts.insert(pixels);
    return {_fonts.at(kDefaultFontPixels), static_cast<float>(pixels) / static_cast<float>(kDefaultFontPixels)};
}

// True keeps the event from the game. ImGui is given every event, whatever the result.
bool DebugGuiContext::Filter(const SDL_Event& event) {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const bool isHovered = ImGui::GetIO().WantCaptureMouse;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches reach the game as fingers.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button >= 32)
            return false;
        // The check above keeps the shift within the width of the mask.
        const unsigned bit = 1u << event.button.button;
        if (event.type == SDL_MOUSEBUTTONUP) {
            // A release follows its press, wherever the cursor is by then: a drag that began on a
            // box ends here, and one that began in the game ends there, so neither side is left
            // with a stuck button.
            const bool wasHeld = (_heldButtons & bit) != 0;
            _heldButtons &= ~bit;
            return wasHeld;
        }
        if (!isHovered && !Covers(ToPixels({event.button.x, event.button.y})))
            return false;
        _heldButtons |= bit;
        return true;
    }
    case SDL_MOUSEWHEEL: return isHovered;
    case SDL_FINGERDOWN: {
        // SDL gives finger positions as fractions of the window: 0.5 across 800 points is point
        // 400.
        const Vec2 size = _window->PointSize();
        if (!Covers(ToPixels({event.tfinger.x * size.x, event.tfinger.y * size.y})))
            return false;
        _heldFingers.insert(event.tfinger.fingerId);
        return true;
    }
    case SDL_FINGERMOTION: return _heldFingers.contains(event.tfinger.fingerId);
    case SDL_FINGERUP: return _heldFingers.erase(event.tfinger.fingerId) > 0;
    default: return false;
    }
}

// In a window of 800 by 600 points with 1600 by 1200 pixels, (100, 50) becomes (200, 100). The
// lower bound of 1 avoids dividing by zero.
Vec2 DebugGuiContext::ToPixels(Vec2 point) const {
    return point * Vec2(_window->DrawableSize()) / glm::max(Vec2(_window->PointSize()), Vec2(1));
}

// The atlas owns the font; _fonts only finds it by size.
ImFont* DebugGuiContext::LoadFont(int pixels) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFont* font = nullptr;
    if (std::filesystem::exists(kFontFile))
        font = atlas.AddFontFromFileTTF(kFontFile, static_cast<float>(pixels));
    if (!font) {
        Log::Warning("The debug interface draws with its built-in font: {} is missing", kFontFile);
        ImFontConfig config;
        config.SizePixels = static_cast<float>(pixels);
        font = atlas.AddFontDefault(&config);
    }
    _fonts[pixels] = font;
    return font;
}

void DebugGuiContext::LoadRequestedFonts() {
    if (_requestedFonts.empty())
        return;
    for (const int pixels : std::exchange(_requestedFonts, {}))
        LoadFont(pixels);
    // The texture holds the glyphs of all sizes, so it is built and uploaded again after
    // additions.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

/// The interface counts in drawable pixels, as the game's screen does, rather than in SDL's window points.
void DebugGuiContext::CountInPixels() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 pixels = _window->DrawableSize();
    const Vec2 scale = pixels / glm::max(Vec2(_window->PointSize()), Vec2(1));
    io.DisplaySize = {pixels.x, pixels.y};
    // Sizes are already in drawable pixels; any other scale would enlarge the picture a second
    // time.
    io.DisplayFramebufferScale = {1, 1};
    // ImGui marks an absent mouse with an invalid position, which must stay unscaled.
    if (ImGui::IsMousePosValid(&io.MousePos))
        io.MousePos = {io.MousePos.x * scale.x, io.MousePos.y * scale.y};
}

} // namespace varnel
