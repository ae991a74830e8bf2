/*
 * Writes input events to a text file, each line stamped with a frame count, and plays such a file
 * back. The recorder must be opened before events arrive, since Write drops lines while there is
 * no file; Attach then hooks it to the input's observers. The replay parses the whole text into
 * steps first, and Feed hands them to the input as the frame count reaches them. Both directions
 * take their event words from KindWord.
 */
#include "engine/input/input_recording.h"

#include <cinttypes>
#include <fstream>
#include <sstream>

namespace dash {
namespace {

// Parse wants this line exactly, so a change to it makes existing recordings unreadable.
constexpr const char* kHeader = "# dashblade input 1";

const char* KindWord(Input::EventKind kind) {
  switch (kind) {
    case Input::EventKind::KeyDown:
      return "key-down";
    case Input::EventKind::KeyUp:
      return "key-up";
    case Input::EventKind::PadDown:
      return "pad-down";
    case Input::EventKind::PadUp:
      return "pad-up";
    case Input::EventKind::FocusLost:
      return "focus-lost";
    case Input::EventKind::FocusGained:
      return "focus-gained";
    case Input::EventKind::ViewCovered:
      return "view-covered";
    case Input::EventKind::ViewUncovered:
      return "view-uncovered";
    case Input::EventKind::PointerDown:
      return "down";
    case Input::EventKind::PointerUp:
      return "up";
    case Input::EventKind::PointerMove:
      return "move";
    case Input::EventKind::NextFrame:
      return "next";
  }
  return "next";
}

// Searches by KindWord, so each word is spelled in one place. A new event kind must join this list
// as well, or its recorded lines are refused.
bool KindFromWord(const std::string& word, Input::EventKind* kind) {
  for (Input::EventKind k :
       {Input::EventKind::KeyDown, Input::EventKind::KeyUp, Input::EventKind::PadDown,
        Input::EventKind::PadUp, Input::EventKind::FocusLost, Input::EventKind::FocusGained,
        Input::EventKind::ViewCovered, Input::EventKind::ViewUncovered,
        Input::EventKind::PointerDown, Input::EventKind::PointerUp, Input::EventKind::PointerMove,
        Input::EventKind::NextFrame}) {
    if (word == KindWord(k)) {
      *kind = k;
      return true;
    }
  }
  return false;
}

}  // namespace

// A destructor cannot report a failure; call Close first to learn whether the file is complete.
InputRecorder::~InputRecorder() {
  std::string ignored;
  Close(&ignored);
}

bool InputRecorder::Open(const std::string& path, std::string* error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    *error = "cannot write the input recording " + path;
    return false;
  }
  path_ = path;
  Write(std::string(kHeader) + "\n");
  return !failed_;
}

// The observers keep a pointer to this recorder, so it must live as long as the input may call
// them. The frame count is asked for at each event, not once here.
void InputRecorder::Attach(Input& input, std::function<uint64_t()> framesRun) {
  input.SetObservers([this, framesRun](const Input::Event& e) { Write(Line(framesRun(), e)); },
                     [this, framesRun](int w, int h) { Write(ScreenLine(framesRun(), w, h)); });
}

bool InputRecorder::Close(std::string* error) {
  if (!file_) return !failed_;
  // Output is buffered, so a full disk may show only when closing flushes it.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (failed_) *error = "could not write all of the input recording " + path_;
  return !failed_;
}

// The kind decides the fields: Space pressed after 120 frames gives "120 key-down 6". Keys and
// buttons are written as their enum values, so reordering Key or PadButton changes what existing
// recordings mean. The longest line, a pointer event, takes about 60 characters and fits the
// buffer.
std::string InputRecorder::Line(uint64_t frame, const Input::Event& e) {
  char line[96];
  switch (e.kind) {
    case Input::EventKind::KeyDown:
    case Input::EventKind::KeyUp:
      std::snprintf(line, sizeof line, "%" PRIu64 " %s %d\n", frame, KindWord(e.kind),
                    static_cast<int>(e.key));
      break;
    case Input::EventKind::PadDown:
    case Input::EventKind::PadUp:
      std::snprintf(line, sizeof line, "%" PRIu64 " %s %d\n", frame, KindWord(e.kind),
                    static_cast<int>(e.pad));
      break;
    case Input::EventKind::NextFrame:
    case Input::EventKind::FocusLost:
    case Input::EventKind::FocusGained:
    case Input::EventKind::ViewCovered:
    case Input::EventKind::ViewUncovered:
      std::snprintf(line, sizeof line, "%" PRIu64 " %s\n", frame, KindWord(e.kind));
      break;
    default:
      // Nine significant digits bring every float back exactly.
      std::snprintf(line, sizeof line, "%" PRIu64 " %s %.9g %.9g\n", frame, KindWord(e.kind),
                    static_cast<double>(e.at.x), static_cast<double>(e.at.y));
  }
  return line;
}

std::string InputRecorder::ScreenLine(uint64_t frame, int width, int height) {
  return std::to_string(frame) + " screen " + std::to_string(width) + " " + std::to_string(height) +
         "\n";
}

void InputRecorder::Write(const std::string& line) {
  // After the first failure nothing more is written, so no later line follows a gap; Close reports
  // it.
  if (!file_ || failed_) return;
  if (std::fputs(line.c_str(), file_) < 0) failed_ = true;
}

bool InputReplay::Load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the input recording " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!Parse(text.str(), error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

// Starts over from an empty list. On a bad line the steps before it stay in steps_, so after a
// false result the replay should not be fed.
bool InputReplay::Parse(const std::string& text, std::string* error) {
  steps_.clear();
  next_ = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  uint64_t previous = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (number == 1) {
      if (line != kHeader) {
        *error = "not an input recording (its first line is not \"" + std::string(kHeader) + "\")";
        return false;
      }
      continue;
    }
    // Blank lines are skipped but still counted, so the number in an error matches the file.
    if (line.empty()) continue;
    std::istringstream fields(line);
    Step step;
    std::string word;
    // Frames may repeat but not go back, because Feed stops at the first step that lies ahead.
    bool good = static_cast<bool>(fields >> step.frame >> word) && step.frame >= previous;
    if (good && word == "screen") {
      step.screen = true;
      good = static_cast<bool>(fields >> step.width >> step.height) && step.width > 0 &&
             step.height > 0;
    } else if (good) {
      good = KindFromWord(word, &step.event.kind);
      if (good && (step.event.kind == Input::EventKind::KeyDown ||
                   step.event.kind == Input::EventKind::KeyUp)) {
        int key = 0;
        // Input uses the key as an array index, so the range is checked here; zero, Key::Unknown,
        // is refused too.
        good = static_cast<bool>(fields >> key) && key > 0 && key < static_cast<int>(Key::Count);
        step.event.key = static_cast<Key>(key);
      } else if (good && (step.event.kind == Input::EventKind::PadDown ||
                          step.event.kind == Input::EventKind::PadUp)) {
        int pad = 0;
        good =
            static_cast<bool>(fields >> pad) && pad > 0 && pad < static_cast<int>(PadButton::Count);
        step.event.pad = static_cast<PadButton>(pad);
      } else if (good && (step.event.kind == Input::EventKind::PointerDown ||
                          step.event.kind == Input::EventKind::PointerUp ||
                          step.event.kind == Input::EventKind::PointerMove)) {
        good = static_cast<bool>(fields >> step.event.at.x >> step.event.at.y);
      }
    }
    std::string rest;
    // Anything left over spoils the line: "5 next" is good, "5 next 1" is not.
    if (!good || fields >> rest) {
      *error = "bad line " + std::to_string(number) + ": " + line;
      return false;
    }
    previous = step.frame;
    steps_.push_back(step);
  }
  // Only text without a single line gets here. A header alone is a valid recording that is
  // finished at once.
  if (number == 0) {
    *error = "the recording is empty";
    return false;
  }
  return true;
}

// Call it before Input::BeginFrame for the steps to count in the coming frame. With steps at 3, 3
// and 5, a call with 3 queues two, 4 none and 5 the last; a skipped count is caught up by the next
// call.
void InputReplay::Feed(Input& input, uint64_t framesRun) {
  for (; next_ < steps_.size() && steps_[next_].frame <= framesRun; ++next_) {
    const Step& step = steps_[next_];
    if (step.screen) {
      input.SetScreenSize(step.width, step.height);
    } else {
      input.Queue(step.event);
    }
  }
}

}  // namespace dash
