#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/affine_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_raster.h"

namespace dash {

// Rasterises pictures on a thread of its own, in the order asked, so the frame that first meets
// a large mesh (a street's backdrop takes tens of milliseconds) draws its triangles meanwhile
// instead of waiting. The thread starts with the first job.
class PictureWorker {
 public:
  struct Done {
    std::uint64_t ticket;
    bool made;  // false: the mesh has no picture (see PictureRaster::Rasterise)
    PictureRaster raster;
  };

  PictureWorker(bool asRuns, int maxSide) : asRuns_(asRuns), maxSide_(maxSide) {}
  // Finishes the picture at hand and drops the others.
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  // `mesh` is copied: the caller's may change or go before its turn comes.
  void Submit(std::uint64_t ticket, const Mesh& mesh, const Affine2D& linear);
  // What has been finished since the last call, in the order asked.
  std::vector<Done> TakeFinished();
  // Returns once every job submitted so far is finished.
  void AwaitAll();

 private:
  struct Job {
    std::uint64_t ticket;
    Mesh mesh;
    Affine2D linear;
  };
  void Work();

  const bool asRuns_;
  const int maxSide_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<Done> finished_;
  bool busy_ = false;  // a job is being rasterised
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace dash
