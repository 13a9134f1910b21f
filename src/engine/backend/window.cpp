#include "engine/backend/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <future>
#include <map>

#include "engine/base/background.h"

namespace qm {
namespace {

constexpr Texels kSmallestSize{640, 360};
constexpr SDL_Color kInk{0x24, 0x18, 0x30, 0xff};
/// A texture is given up after so many frames without it, and after a few seconds when the textures that were not drawn
/// hold more than so many windows of pixels, the longest unseen first: a level map scrolled to and fro keeps its
/// strips, a tour of the menu's screens does not keep them all. One that holds nothing, such as a band that the atlas
/// has wiped, goes after a moment, unless it was made ahead. One drawn again is made again, with all that it holds.
constexpr int kIdleFrames = 1800, kBriefIdleFrames = 180, kBlankIdleFrames = 30;
constexpr float kIdleWindows = 1.5f;
/// How long a frame waits for the pixels of pictures that it shows for the first time, and how long it then spends at
/// most sending what is made.
constexpr std::chrono::milliseconds kPixelWait{4}, kSendingTime{4};
/// A frame makes one new texture, and more only while they come to no more bytes than this all told: a software
/// driver takes about a millisecond for each megabyte, and an atlas band is larger.
constexpr std::size_t kMadeBytes = 16 << 20;
/// Blocks of this size or more, such as the driver's copies of textures, the smallest backdrop's among them, are mapped
/// apart and given back to the system when freed.
constexpr int kMappedBlock = 2 << 20;

// Graphics drivers never free what they allocate as they start and as they first draw.
#if __has_feature(address_sanitizer)
using IgnoredLeaks = __lsan::ScopedDisabler;
#else
struct IgnoredLeaks {};
#endif

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

template <class T>
Owned<T> Own(T* created, void (*destroy)(T*), std::string_view failure) {
  if (!created) Fail(failure);
  return {created, destroy};
}

class Video {
 public:
  explicit Video(bool offscreen) {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    const char* onScreen = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : onScreen,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open the window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

}  // namespace

struct Window::Native {
  /// A texture as the driver holds it.
  struct Uploaded {
    Owned<SDL_Texture> texture{nullptr, SDL_DestroyTexture};
    int serial = 0;
    int lastFrame = 0;
    /// Made ahead, and not drawn yet.
    bool ahead = false;
    /// Made again, at the size that the texture grew to: all that it holds goes before it is drawn from.
    bool anew = false;
    /// The pixels of the patches after `serial`, by their serials, while they are made.
    std::map<int, std::shared_future<Bitmap>> making;
  };

  explicit Native(const Options& options)
      : offscreen(options.offscreen),
        video(options.offscreen),
        window(Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.x, options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE),
                   SDL_DestroyWindow, "The window cannot be opened")),
        renderer(Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                     SDL_DestroyRenderer, "OpenGL cannot be started")) {
    if (!options.offscreen) SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  }

  Owned<SDL_Texture> CreateTexture(Texels size, SDL_TextureAccess access) const {
    auto texture = Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                       SDL_DestroyTexture, "A texture cannot be made");
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    return texture;
  }

  /// Sends what the list's textures gained since they were last drawn. Their pixels are made beside the game's thread,
  /// for a popup that first opens can bring a few million of them: a frame waits for them only a moment, and what is
  /// not made by then goes with a later frame. New textures are made up to `kMadeBytes` a frame, and what lies on the
  /// others shows from a later frame. A screenshot waits for all, and so does a texture that was wiped.
  void Upload(const DrawList& list, bool complete) {
    made = 0;
    for (const DrawList::DrawCall& call : list.DrawCalls()) {
      Uploaded& uploaded = textures[call.texture];
      uploaded.lastFrame = frame;
      uploaded.ahead = false;
      if (Outgrown(uploaded, *call.texture)) uploaded = {.lastFrame = frame, .anew = true};
      if (!uploaded.texture && (complete || made == 0 || made + Bytes(*call.texture) <= kMadeBytes)) {
        uploaded.texture = CreateTexture(call.texture->Size(), SDL_TEXTUREACCESS_STATIC);
        made += Bytes(*call.texture);
      }
      for (const Texture::Patch& patch : call.texture->PatchesAfter(uploaded.serial)) {
        if (!uploaded.making.contains(patch.serial)) uploaded.making[patch.serial] = MadeInBackground(patch.pixels);
      }
    }
    const auto due = std::chrono::steady_clock::now() + kPixelWait, sent = due + kSendingTime;
    for (const DrawList::DrawCall& call : list.DrawCalls()) {
      Uploaded& uploaded = textures.at(call.texture);
      if (!uploaded.texture) continue;
      // In order, for a later patch may cover part of an earlier one. After a wipe, all of them.
      const std::span<const Texture::Patch> patches = call.texture->PatchesAfter(uploaded.serial);
      const bool whole =
          complete || uploaded.anew || (uploaded.serial > 0 && std::ranges::any_of(patches, &Texture::Patch::wipe));
      for (const Texture::Patch& patch : patches) {
        const std::shared_future<Bitmap>& pixels = uploaded.making.at(patch.serial);
        if (!whole &&
            (pixels.wait_until(due) != std::future_status::ready || std::chrono::steady_clock::now() > sent)) {
          break;
        }
        const SDL_Rect area{patch.corner.x, patch.corner.y, patch.size.x, patch.size.y};
        SDL_UpdateTexture(uploaded.texture.get(), &area, pixels.get().pixels.data(), area.w * int{sizeof(Pixel)});
        uploaded.serial = patch.serial;
      }
      std::erase_if(uploaded.making, [&](const auto& made) { return made.first <= uploaded.serial; });
      uploaded.anew = false;
    }
  }

  /// The driver's copy is smaller than the texture has grown.
  static bool Outgrown(const Uploaded& uploaded, const Texture& texture) {
    Texels size;
    return uploaded.texture && SDL_QueryTexture(uploaded.texture.get(), nullptr, nullptr, &size.x, &size.y) == 0 &&
           size != texture.Size();
  }

  void GiveUpIdleTextures(Texels windowSize) {
    std::vector<std::pair<int, const Texture*>> idle;
    for (const auto& [texture, uploaded] : textures) {
      if (uploaded.lastFrame != frame) idle.emplace_back(uploaded.lastFrame, texture);
    }
    std::ranges::sort(idle, std::greater());
    const auto idleBytes = static_cast<std::size_t>(kIdleWindows * windowSize.x * windowSize.y * sizeof(Pixel));
    std::size_t kept = 0;
    for (const auto& [lastFrame, texture] : idle) {
      kept += Bytes(*texture);
      const int unseen = frame - lastFrame;
      if (unseen > kIdleFrames || (unseen > kBriefIdleFrames && kept > idleBytes) ||
          (unseen > kBlankIdleFrames && texture->Blank() && !textures.at(texture).ahead)) {
        textures.erase(texture);
      }
    }
  }

  static std::size_t Bytes(const Texture& texture) {
    return static_cast<std::size_t>(texture.Size().x) * texture.Size().y * sizeof(Pixel);
  }

  struct Call {
    SDL_Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
  };

  void Render(const DrawList& list, Texels windowSize, bool complete) {
    ++frame;
    Upload(list, complete);
    GiveUpIdleTextures(windowSize);
    const auto height = static_cast<float>(windowSize.y);

    vertices.clear();
    for (const auto& [position, uv, color] : list.Vertices()) {
      vertices.push_back({{position.x, height - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
    indices = list.Indices();
    calls.clear();
    for (const DrawList::DrawCall& call : list.DrawCalls()) {
      if (SDL_Texture* texture = textures.at(call.texture).texture.get()) {
        calls.push_back({texture, call.firstVertex, call.vertexCount, call.firstIndex, call.indexCount});
      }
    }
    Replay();
  }

  void Replay() {
    [[maybe_unused]] const IgnoredLeaks driverLeaks;
    SDL_SetRenderDrawColor(renderer.get(), kInk.r, kInk.g, kInk.b, kInk.a);
    SDL_RenderClear(renderer.get());
    for (const Call& call : calls) {
      SDL_RenderGeometry(renderer.get(), call.texture, &vertices[call.firstVertex], call.vertexCount,
                         &indices[call.firstIndex], call.indexCount);
    }
    SDL_RenderFlush(renderer.get());
  }

  void Present() {
    SDL_RenderPresent(renderer.get());
    // On a screen, presenting makes the driver draw the frame. Offscreen nothing does, and a software driver goes on
    // gathering frames until a texture that they use changes: then it draws them all, in whichever frame that is.
    if (offscreen) Finish();
  }

  void Finish() {
    // Reading a pixel back is the one wait for the driver that SDL offers.
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }

  bool offscreen;
  Video video;
  Owned<SDL_Window> window;
  Owned<SDL_Renderer> renderer;
  std::unordered_map<const Texture*, Uploaded> textures;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Call> calls;
  int frame = 0;
  /// The bytes of the textures that the last frame made.
  std::size_t made = 0;
};

Window::Window(const Options& options) {
  [[maybe_unused]] const IgnoredLeaks driverLeaks;
  // Left to itself, the allocator raises this bound to the largest block that was given back, and then serves the next
  // texture from its own heap, where what a texture that grew leaves behind stays with the game.
  mallopt(M_MMAP_THRESHOLD, kMappedBlock);
  native = std::make_unique<Native>(options);
}

Window::~Window() = default;

Vec2 Window::Size() const {
  Texels size;
  SDL_GetWindowSize(native->window.get(), &size.x, &size.y);
  return size;
}

void Window::Show(const DrawList& list) {
  native->Render(list, Texels(Size()), /*complete=*/false);
  native->Present();
}

void Window::ShowAgain() {
  native->Replay();
  native->Present();
}

void Window::MakeAhead(std::span<const Texture* const> textures) {
  if (native->made > 0) return;
  const auto lacking = std::ranges::find_if(textures, [&](const Texture* texture) {
    const auto uploaded = native->textures.find(texture);
    return uploaded == native->textures.end() || !uploaded->second.texture ||
           Native::Outgrown(uploaded->second, *texture);
  });
  if (lacking == textures.end()) return;
  Native::Uploaded& uploaded = native->textures[*lacking];
  if (Native::Outgrown(uploaded, **lacking)) uploaded = {.anew = true};
  uploaded.texture = native->CreateTexture((*lacking)->Size(), SDL_TEXTUREACCESS_STATIC);
  uploaded.lastFrame = native->frame;
  uploaded.ahead = true;
  native->made = Native::Bytes(**lacking);
}

void Window::Finish() { native->Finish(); }

int Window::DrawCalls() const { return static_cast<int>(native->calls.size()); }

std::size_t Window::TextureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, uploaded] : native->textures) {
    if (uploaded.texture) bytes += Native::Bytes(*texture);
  }
  return bytes;
}

void Window::SavePng(const DrawList& list, const std::filesystem::path& file) {
  const Texels size = Size();
  SDL_Renderer* renderer = native->renderer.get();
  const auto target = native->CreateTexture(size, SDL_TEXTUREACCESS_TARGET);
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface,
                           "There is no memory for a screenshot");
  SDL_SetRenderTarget(renderer, target.get());
  native->Render(list, size, /*complete=*/true);
  const bool read =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0;
  SDL_SetRenderTarget(renderer, nullptr);
  if (!read || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(fmt::format("{} cannot be written", file.string()));
}

}  // namespace qm
